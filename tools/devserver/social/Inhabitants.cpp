/*
 * Fills a new world with made-up accounts whose record, experience and cups agree with one
 * another. Each account draws its wins first; the losses, streaks, xp, total cups and season cups
 * are then worked out from what is already set, so the order of the assignments matters. Rankings
 * repeats the season draw whenever a season turns.
 */
#include "devserver/social/Inhabitants.h"

#include "devserver/core/World.h"

namespace DevServer {
namespace {

constexpr int Population = 140;
constexpr int Avatars = 24;
constexpr int MostWins = 320;
constexpr int MostSeasonCups = 900;
constexpr int LongestStreak = 12;

constexpr auto GivenNames = "آرش سارا کیان نگار بهرام مینا سهراب لیلا پویا شیرین داریوش ترانه نیما مهسا کاوه پریسا "
                            "بابک رویا فرهاد آیدا امید نسترن سینا یلدا رامین بهاره کوروش الهام سامان غزل اشکان هستی "
                            "مانی باران پدرام ندا آرمان";
constexpr auto Epithets = "شیرازی تبریزی یزدی کاشانی رشتی کرمانی اهوازی دانا زرنگ خندان قهرمان سخنور تیزهوش";

} // namespace

void AddInhabitants(World& world) {
    // The two lists have lengths without a common factor, so no name comes twice.
    const QStringList givenNames = QString(GivenNames).split(' ');
    // 37 given names and 13 epithets make 481 different pairs, well above Population. Index 37
    // returns to the first given name but takes epithet 37 % 13 = 11.
    const QStringList epithets = QString(Epithets).split(' ');
    const MatchSettings& match = world.economy.normal;
    for (int index = 0; index < Population; ++index) {
        Account& account =
            world.AddAccount(givenNames[index % givenNames.size()] + ' ' + epithets[index % epithets.size()]);
        account.nameChanged = true;
        account.avatar = "AVATAR_" + QString::number(world.RandomInt(1, Avatars));

        // Many beginners and few veterans.
        Stats& stats = account.stats;
        stats.wins = world.RandomInt(1, world.RandomInt(1, world.RandomInt(1, MostWins)));
        // 30 wins allow 10 to 32 losses.
        stats.losses = world.RandomInt(stats.wins / 3, stats.wins + 2);
        stats.bestStreak = world.RandomInt(1, std::min(stats.wins, LongestStreak));
        stats.streak = world.RandomInt(0, stats.bestStreak);
        account.xp = stats.wins * match.winnerXp + stats.losses * match.loser.xp;
        account.totalCups = std::max(1, stats.wins * match.winnerCups + stats.losses * match.loser.cups);
        account.cups = DrawSeasonCups(world, account);
    }
}

int DrawSeasonCups(World& world, const Account& inhabitant) {
    // 100 total cups allow up to 51 season cups; the cap is reached at a total of 1798.
    return world.RandomInt(1, std::min(1 + inhabitant.totalCups / 2, MostSeasonCups));
}

} // namespace DevServer

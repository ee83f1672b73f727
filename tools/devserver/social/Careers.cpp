/*
 * Keeps a career for each user beside the account. A match result reaches Record through the
 * listener set in the constructor; its words and wins are counted, and AwardMedals then compares
 * the counters with the tier targets. Populate makes up such figures for the accounts that exist
 * when it runs. Part of the progress is read from the account itself, so both must be up to date
 * before AwardMedals is called.
 */
#include "devserver/social/Careers.h"

#include "devserver/core/Router.h"
#include "devserver/core/World.h"
#include "devserver/match/Matches.h"

namespace DevServer {

DEVSERVER_JSON(Career, seasonWins, words, longWords, longestWord, bestSeasonRank, medals)

namespace {

constexpr qsizetype LongWordLetters = 5;
constexpr int WordsPerMatch = 6;

/// The targets of the three tiers for wins, cups, wins in one season, wins in a row and long words.
constexpr std::array<std::array<int, 3>, MedalKinds> Milestones{
    {{5, 25, 100}, {200, 1000, 4000}, {10, 20, 40}, {3, 6, 10}, {5, 25, 100}}};

// The order has to match the rows of Milestones, since AwardMedals pairs the two by index.
std::array<int, MedalKinds> Progress(const Account& account, const Career& career) {
    return {account.stats.wins, account.totalCups, career.seasonWins, account.stats.bestStreak, career.longWords};
}

} // namespace

// The listener holds this object's address, so the object must live as long as Matches may call
// it.
Careers::Careers(World& world, Matches& matches) : _world(world) {
    matches.resultListeners.emplace_back(std::bind_front(&Careers::Record, this));
}

void Careers::AddRoutes(Router& router) {
    router.Add("POST", "/api/user/stat/medals/",
               [this](const Call& call) { return Envelope(Medals(_world.Get(call.IntText("id")))); });
    router.Add("POST", "/api/user/stat/honors/", [this](const Call& call) {
        return Envelope(Honors(call.Body().contains("id") ? _world.Get(call.IntText("id")) : call.Player()));
    });
}

void Careers::Populate() {
    const QStringList longWords = {"خورشید", "پروانه", "دوربین", "مهربان", "داستان", "لبخند", "ستاره", "کتابخانه"};
    for (auto& [id, account] : _world.accounts) {
        Career& career = _careers[id];
        // Season wins are set before AwardMedals runs, because one kind of medal goes by them.
        BeginSeason(account);
        career.words = (account.stats.wins + account.stats.losses) * WordsPerMatch;
        career.longWords = _world.RandomInt(1, 1 + account.stats.wins);
        career.longestWord = longWords[id % longWords.size()];
        AwardMedals(account);
    }
}

void Careers::Record(const Match& match) {
    for (const Attempt& attempt : match.Rules().History()) {
        if (!attempt.accepted)
            continue;
        Career& career = _careers[match.SeatOf(attempt.side).userId];
        const QString word = QString::fromStdU16String(attempt.word);
        ++career.words;
        career.longWords += word.size() >= LongWordLetters ? 1 : 0;
        // Only a strictly longer word takes the place, so the first of equal length stays.
        if (word.size() > career.longestWord.size())
            career.longestWord = word;
    }
    // Medals wait until all attempts are counted, so that long words from this match already help
    // to reach a tier.
    for (const Seat& seat : match.State().seats) {
        _careers[seat.userId].seasonWins += seat.won ? 1 : 0;
        AwardMedals(_world.Get(seat.userId));
    }
}

void Careers::AwardMedals(Account& account) {
    Career& career = _careers[account.id];
    const std::array progress = Progress(account, career);
    for (std::size_t kind = 0; kind < MedalKinds; ++kind) {
        const auto& targets = Milestones[kind];
        // The tier is the number of targets reached: with 25 wins against 5, 25 and 100, the first
        // larger target is 100 at index 2, so the tier is 2. With 4 wins it is 0.
        const int tier = static_cast<int>(std::ranges::upper_bound(targets, progress[kind]) - targets.begin());
        if (tier <= career.medals[kind])
            continue;
        // A jump over several tiers gives one event, which carries the highest.
        career.medals[kind] = tier;
        if (!account.IsInhabitant())
            _world.PushEvent(account, EventType::Medal, {{"medalType", kind + 1}, {"newLevel", tier}});
    }
}

void Careers::NoteSeasonRank(int userId, int rank) {
    int& best = _careers[userId].bestSeasonRank;
    // Zero means no rank yet, and a smaller rank is better: 12, then 5, then 9 leaves 5.
    best = best == 0 ? rank : std::min(best, rank);
}

// Derives the wins from the cups held, by whole division: 130 cups at 30 a win would give 4.
// winnerCups must not be zero.
void Careers::BeginSeason(const Account& account) {
    _careers[account.id].seasonWins = account.cups / _world.economy.normal.winnerCups;
}

// The streak sent here is the current one, while the medal for wins in a row goes by the best
// streak.
Json Careers::Medals(const Account& account) {
    const Career& career = _careers[account.id];
    Json reply = {{"winCounter", account.stats.wins},
                  {"loseCounter", account.stats.losses},
                  {"seasonWinCount", career.seasonWins},
                  {"continuesWinCounter", account.stats.streak},
                  {"longWordUsageCounter", career.longWords}};
    for (std::size_t kind = 0; kind < MedalKinds; ++kind) {
        reply["medals"][std::to_string(kind + 1)] = career.medals[kind];
        reply["mileStones"][std::to_string(kind + 1)] = Milestones[kind];
    }
    return reply;
}

// A longest word or season rank that does not exist yet is sent as null, not as empty text or 0.
Json Careers::Honors(const Account& account) {
    const Career& career = _careers[account.id];
    const Stats& stats = account.stats;
    return {{"تعداد بازی‌ها", stats.wins + stats.losses},
            {"بردها", stats.wins},
            {"باخت‌ها", stats.losses},
            {"بیشترین برد پیاپی", stats.bestStreak},
            {"کلمه‌های ساخته‌شده", career.words},
            {"بلندترین کلمه", career.longestWord.isEmpty() ? Json() : Json(career.longestWord)},
            {"بهترین رتبهٔ فصل", career.bestSeasonRank == 0 ? Json() : Json(career.bestSeasonRank)}};
}

void Careers::Save(Json& state) const {
    state["careers"] = _careers;
}

void Careers::Load(const Json& state) {
    ReadIfPresent(state, "careers", _careers);
}

} // namespace DevServer

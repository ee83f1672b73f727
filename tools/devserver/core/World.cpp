/*
 * Keeps the accounts, tokens and season end that the server works on, and books coins, xp, match
 * results and energy. Time is read through Now, so a clock in the options governs all of it.
 * Energy is not ticked but brought up to date when asked for, so read it through CurrentEnergy and
 * not from the account. BookMatch pays the rewards, lets AddXp push the level-up events, and tells
 * the listeners last.
 */
#include "devserver/core/World.h"

#include "devserver/core/Replies.h"

#include <QDateTime>

namespace DevServer {

constexpr int FirstUserId = 1001;

// The field names are the keys of the saved state, so a renamed field loses its saved value. An
// account's lastSeenAt is left out and starts at 0 after a load.
DEVSERVER_JSON(Token, userId, expiresAt)
DEVSERVER_JSON(Event, id, type, data, isPublic, createdAt)
DEVSERVER_JSON(Energy, value, refillingSince, unlimitedUntil, videosWatched, lastVideoAt)
DEVSERVER_JSON(Stats, wins, losses, streak, bestStreak)
DEVSERVER_JSON(Claims, roadPrizes, gifts, openLevelUps, lastVideoCoinsAt, lastDailyPrizeAt, dailyPrizeStep, triedShield)
DEVSERVER_JSON(Account, id, uuid, trackingCode, passwordHash, phone, name, nameChanged, avatar, coins, cups, totalCups,
               xp, energy, items, awards, stats, claims, events)

World::World(Options serverOptions) : options(std::move(serverOptions)), _random(options.seed) {
    // A new world begins a full season; Load replaces this with the saved end.
    seasonEndsAt = Now() + economy.seasonLength;
}

qint64 World::Now() const {
    return options.clock ? options.clock() : QDateTime::currentMSecsSinceEpoch();
}

void World::Print(const QString& line) const {
    if (options.print)
        options.print(line);
}

int World::RandomInt(int low, int high) {
    return std::uniform_int_distribution(low, high)(_random);
}

QString World::RandomHex(int digits) {
    constexpr int Base = 16;
    QString text;
    for (int i = 0; i < digits; ++i)
        text += QString::number(RandomInt(0, Base - 1), Base);
    return text;
}

Account& World::AddAccount(const QString& name) {
    // The accounts are ordered by id, so the last key is the highest, and the new id is one above
    // it.
    const int id = accounts.empty() ? FirstUserId : accounts.rbegin()->first + 1;
    Account& account = accounts[id];
    account.id = id;
    account.name = name;
    account.coins = economy.startingCoins;
    account.energy.value = economy.maxEnergy;
    return account;
}

Account* World::Find(int userId) {
    const auto found = accounts.find(userId);
    return found == accounts.end() ? nullptr : &found->second;
}

Account& World::Get(int userId) {
    if (Account* account = Find(userId))
        return *account;
    throw NotFound(QString("there is no user %1").arg(userId));
}

// The phone number is null for anyone but the owner, and for an owner who has none.
Json World::UserRecord(const Account& account, bool isOwner) const {
    return {{"id", account.id},
            {"avatarName", account.avatar},
            {"cups", account.cups},
            {"totalCups", account.totalCups},
            {"xp", account.xp},
            {"coins", account.coins},
            {"nameChanged", account.nameChanged},
            {"logEnabled", false},
            {"display_name", account.name},
            {"cell_phone", isOwner && !account.phone.isEmpty() ? Json(account.phone) : Json()}};
}

// An id is drawn and returned even when no event is stored. Null data is stored as an empty
// object.
int World::PushEvent(Account& account, EventType type, const Json& data, bool isPublic) {
    const int id = NextId();
    // Nobody would ever acknowledge an inhabitant's events.
    if (!account.IsInhabitant())
        account.events.push_back({id, type, data.is_null() ? "{}" : QString::fromUtf8(Dump(data)), isPublic, Now()});
    return id;
}

bool World::SpendCoins(Account& account, int coins) {
    if (account.coins < coins)
        return false;
    account.coins -= coins;
    return true;
}

void World::AddXp(Account& account, int xp) {
    const int oldLevel = economy.Level(account.xp);
    account.xp += xp;
    // Each level passed gets its own event and its own open prize: by the default bounds, 100 xp
    // on top of 40 leads from level 1 to 3 and pushes events for 2 and 3.
    for (int level = oldLevel + 1; level <= economy.Level(account.xp); ++level)
        account.claims.openLevelUps.insert(PushEvent(account, EventType::LevelUp, {{"newLevel", level}}));
}

void World::BookMatch(Account& account, const MatchResult& result) {
    account.coins += result.rewards.coins;
    // A result may take cups away, but neither count falls below zero. Each is clamped by itself:
    // a loss of 20 turns 5 cups and 50 in total into 0 and 30.
    account.cups = std::max(0, account.cups + result.rewards.cups);
    account.totalCups = std::max(0, account.totalCups + result.rewards.cups);
    AddXp(account, result.rewards.xp);

    Stats& stats = account.stats;
    ++(result.won ? stats.wins : stats.losses);
    stats.streak = result.won ? stats.streak + 1 : 0;
    stats.bestStreak = std::max(stats.bestStreak, stats.streak);

    // The listeners come last, so they see the account with rewards, level-ups and streak already
    // booked.
    for (const auto& listener : matchListeners)
        listener(account, result);
}

Energy& World::CurrentEnergy(Account& account) const {
    Energy& energy = account.energy;
    const qint64 now = Now();
    // Zero means that no refill was running, so one starts now. A start in the future, as after
    // the clock was set back, would hold up the refill until then.
    if (energy.refillingSince == 0 || energy.refillingSince > now)
        energy.refillingSince = now;
    while (energy.value < economy.maxEnergy && energy.refillingSince + economy.energyRefillTime <= now) {
        ++energy.value;
        // Moves on by whole refill times and not to now, so a begun unit keeps its progress: at 2
        // of 5 and 12 minutes, two units come back and 2 minutes still count towards the next.
        energy.refillingSince += economy.energyRefillTime;
    }
    if (energy.value >= economy.maxEnergy)
        energy.refillingSince = 0;
    return energy;
}

bool World::SpendEnergy(Account& account, int units) {
    // Energy that has come back meanwhile must be added first, or a player could be turned away
    // despite having enough. While it is unlimited, nothing is taken.
    Energy& energy = CurrentEnergy(account);
    if (energy.unlimitedUntil > Now())
        return true;
    if (energy.value < units)
        return false;
    energy.value -= units;
    // Starts the refill at the moment of spending if the energy was full before. Otherwise it
    // would begin only when somebody next asks, and the unit would come back late.
    CurrentEnergy(account);
    return true;
}

void World::Save(Json& state) const {
    state["lastId"] = _lastId;
    state["seasonEndsAt"] = seasonEndsAt;
    state["accounts"] = accounts;
    state["accessTokens"] = accessTokens;
    state["refreshTokens"] = refreshTokens;
}

// Unlike the fields of an account, these keys are required: at() throws when one is absent, and
// what was read before it stays replaced.
void World::Load(const Json& state) {
    state.at("lastId").get_to(_lastId);
    state.at("seasonEndsAt").get_to(seasonEndsAt);
    state.at("accounts").get_to(accounts);
    state.at("accessTokens").get_to(accessTokens);
    state.at("refreshTokens").get_to(refreshTokens);
    // The same seed would hand out the same tokens again.
    _random.seed(options.seed + static_cast<quint32>(_lastId));
}

} // namespace DevServer

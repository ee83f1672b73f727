#pragma once

#include "devserver/Options.h"
#include "devserver/core/Account.h"
#include "devserver/core/Economy.h"

#include <nlohmann/json_fwd.hpp>

#include <random>

namespace DevServer {

struct Token {
    int userId = 0;
    qint64 expiresAt = 0;
};

/// How a match that was played to an end went for one of its players.
struct MatchResult {
    bool won = false;
    bool friendly = false;
    Rewards rewards;
    /// The player's accepted words.
    int words = 0;
};

/// The state that all topics share, and the bookings that more than one of them makes.
class World {
public:
    explicit World(Options serverOptions);

    const Options options;
    Economy economy;
    /// By id. Accounts are never removed, so references to them stay valid.
    std::map<int, Account> accounts;
    std::map<QString, Token> accessTokens;
    std::map<QString, Token> refreshTokens;
    qint64 seasonEndsAt = 0;
    /// Called after each booked match, once per player.
    std::vector<std::function<void(Account&, const MatchResult&)>> matchListeners;

    qint64 Now() const;
    void Print(const QString& line) const;

    std::mt19937& Random() { return _random; }
    /// Both bounds included.
    int RandomInt(int low, int high);
    QString RandomHex(int digits);
    /// Unique among everything in this world, across restarts.
    int NextId() { return ++_lastId; }

    /// With the starting coins, full energy and no way to sign in.
    Account& AddAccount(const QString& name);
    Account* Find(int userId);
    /// Refuses the request with 404 when there is no such user.
    Account& Get(int userId);
    /// The public record of a user, as the user routes send it. Only its owner is shown the phone number.
    nlohmann::ordered_json UserRecord(const Account& account, bool isOwner) const;

    /// Returns the event's id. `data` is an object.
    int PushEvent(Account& account, EventType type, const nlohmann::ordered_json& data, bool isPublic = false);

    /// False, and nothing is taken, when the player has too few.
    [[nodiscard]] bool SpendCoins(Account& account, int coins);
    /// Raises a level-up event for each level gained.
    void AddXp(Account& account, int xp);
    /// Pays the rewards, counts the win or loss and tells the listeners.
    void BookMatch(Account& account, const MatchResult& result);

    /// The player's energy, with the units that have come back since it was last looked at.
    Energy& CurrentEnergy(Account& account) const;
    /// False, and nothing is taken, when the player has too little. Free while the energy is unlimited.
    [[nodiscard]] bool SpendEnergy(Account& account, int units);

    void Save(nlohmann::ordered_json& state) const;
    void Load(const nlohmann::ordered_json& state);

private:
    std::mt19937 _random;
    int _lastId = 0;
};

} // namespace DevServer

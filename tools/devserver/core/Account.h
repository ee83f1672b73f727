#pragma once

#include <QString>

#include <map>
#include <set>
#include <vector>

namespace DevServer {

enum class EventType {
    FriendRequest = 1,
    FriendRequestConfirmation,
    FriendRequestRejection,
    FriendlyMatchRequest,
    FriendlyMatchRejection,
    FriendlyMatchConfirmation,
    Announcement,
    LevelUp,
    Medal,
    EndSeason,
    ChallengeSubscription,
};

/// An item of a player's events feed. It stays until the client acknowledges its id.
struct Event {
    int id = 0;
    EventType type = EventType::Announcement;
    /// A JSON object as text.
    QString data = "{}";
    bool isPublic = false;
    qint64 createdAt = 0;
};

struct Energy {
    int value = 0;
    /// When the unit that is coming back began to; 0 while the energy is full.
    qint64 refillingSince = 0;
    qint64 unlimitedUntil = 0;
    int videosWatched = 0;
    qint64 lastVideoAt = 0;
};

struct Stats {
    int wins = 0;
    int losses = 0;
    int streak = 0;
    int bestStreak = 0;
};

/// What a player has taken of the prizes that are given once, or once in a while.
struct Claims {
    std::set<int> roadPrizes;
    /// The one-time coin gifts, by name.
    std::set<QString> gifts;
    /// The ids of the level-up events whose prize is still to be fetched.
    std::set<int> openLevelUps;
    qint64 lastVideoCoinsAt = 0;
    qint64 lastDailyPrizeAt = 0;
    int dailyPrizeStep = 0;
    bool triedShield = false;
};

struct Account {
    int id = 0;
    /// Empty for the inhabitants that the server made up; nobody can sign in as one of those.
    QString uuid;
    QString trackingCode;
    QString passwordHash;
    QString phone;

    QString name;
    bool nameChanged = false;
    QString avatar = "AVATAR_1";

    int coins = 0;
    /// Of the running season.
    int cups = 0;
    int totalCups = 0;
    int xp = 0;
    Energy energy;
    /// The codes of the cosmetics that were bought or won.
    std::set<QString> items;
    /// How many of each award, by code.
    std::map<QString, int> awards;

    Stats stats;
    Claims claims;
    std::vector<Event> events;
    /// When a request last came with this player's token.
    qint64 lastSeenAt = 0;

    bool IsInhabitant() const { return uuid.isEmpty(); }
};

} // namespace DevServer

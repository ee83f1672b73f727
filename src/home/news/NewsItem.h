#pragma once

#include "platform/core/Json.h"

enum class NewsEventType {
    FriendsRequest = 1,
    FriendsRequestConfirmation,
    FriendsRequestRejection,
    FriendlyMatchRequest,
    FriendlyMatchRejection,
    FriendlyMatchConfirmation,
    Announcement,
    LevelUp,
    Medals,
    EndSeason,
    ChallengeSubscription,
};

/// One event of the feed.
struct NewsItem {
    /// None for a record without an id, which cannot even be acknowledged.
    static std::optional<NewsItem> Read(const Json& record);

    int id = 0;
    NewsEventType type = NewsEventType::Announcement;
    Json data;
    /// Whether it is acknowledged among the events that go to every player.
    bool isPublic = false;
    /// Why it cannot be shown: a kind that this version does not know, or data that its kind cannot use. Such an event
    /// is acknowledged all the same, or the server would send it again at every poll.
    QString unreadable;
};

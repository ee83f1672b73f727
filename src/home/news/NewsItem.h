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
    /// None for an item that cannot be read or whose type this version does not know.
    static std::optional<NewsItem> Read(const Json& record);

    int id = 0;
    NewsEventType type = NewsEventType::Announcement;
    Json data;
    /// Whether it is acknowledged among the events that go to every player.
    bool isPublic = false;
};

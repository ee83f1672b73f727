#include "home/news/NewsItem.h"

#include "foundation/log/Log.h"
#include "home/news/NewsKeys.h"

namespace Keys = Tessaron::Server::NewsKeys;

namespace {

/// Kinds whose receivers read nothing of the data, so that a server may put anything there or leave it out.
bool NeedsNoData(NewsEventType type) {
    switch (type) {
    case NewsEventType::FriendsRequest:
    case NewsEventType::FriendsRequestRejection:
    case NewsEventType::FriendlyMatchRejection:
    case NewsEventType::LevelUp:
    case NewsEventType::EndSeason:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<NewsItem> NewsItem::Read(const Json& record) {
    try {
        NewsItem item;
        item.id = record.At(Keys::id).ToInt();
        item.type = static_cast<NewsEventType>(record.At(Keys::type).ToInt());
        if (item.type < NewsEventType::FriendsRequest || item.type > NewsEventType::ChallengeSubscription)
            return std::nullopt;
        // Were such an item skipped for an empty list in its data, it would come back at every poll and never show.
        if (NeedsNoData(item.type)) {
            item.data = Json::Object();
        } else {
            item.data = record.At(Keys::data).Unwrapped();
            if (!item.data.IsObject())
                throw JsonError("Its data is no table");
        }
        const bool markedPublic = record[Keys::publicEvent].ToText().compare("true", Qt::CaseInsensitive) == 0;
        item.isPublic = item.type == NewsEventType::Announcement ? markedPublic : item.type == NewsEventType::EndSeason;
        return item;
    } catch (const JsonError& error) {
        Log::Warning("Skipped an event: {Error}", error);
        return std::nullopt;
    }
}

#include "home/news/NewsItem.h"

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
    NewsItem item;
    try {
        item.id = record.At(Keys::id).ToInt();
    } catch (const JsonError&) {
        return std::nullopt;
    }
    bool isKnownKind = false;
    try {
        const int kind = record.At(Keys::type).ToInt();
        item.type = static_cast<NewsEventType>(kind);
        isKnownKind = item.type >= NewsEventType::FriendsRequest && item.type <= NewsEventType::ChallengeSubscription;
        if (!isKnownKind)
            throw JsonError(QString("Its kind %1 is unknown").arg(kind));
        // Were such an item skipped for an empty list in its data, it would come back at every poll and never show.
        if (NeedsNoData(item.type)) {
            item.data = Json::Object();
        } else {
            item.data = record.At(Keys::data).Unwrapped();
            if (!item.data.IsObject())
                throw JsonError("Its data is no table");
        }
    } catch (const JsonError& error) {
        item.unreadable = error.Message();
    }
    // The server alone knows to which list an unknown kind belongs, and its mark is all there is to go by.
    const bool markedPublic = record[Keys::publicEvent].ToText().compare("true", Qt::CaseInsensitive) == 0;
    const bool followsMark = item.type == NewsEventType::Announcement || !isKnownKind;
    item.isPublic = followsMark ? markedPublic : item.type == NewsEventType::EndSeason;
    return item;
}

/*
 * Answers a poll in two steps: the ids sent back first strike events off the account, then the
 * remaining ones become JSON records. IsPublic decides both which id list an event is matched
 * against and the flag the client receives, so a client that follows the flag answers in the list
 * that is searched.
 */
#include "devserver/social/EventsFeed.h"

#include "devserver/core/Account.h"
#include "devserver/core/Router.h"
#include "devserver/core/World.h"
#include "devserver/match/Matches.h"

namespace DevServer {
namespace {

bool IsPublic(const Event& event) {
    return event.type == EventType::EndSeason || (event.type == EventType::Announcement && event.isPublic);
}

/// Kinds whose data a client has no use for.
bool CarriesNothing(EventType type) {
    switch (type) {
    case EventType::FriendRequest:
    case EventType::FriendRequestRejection:
    case EventType::FriendlyMatchRejection:
    case EventType::LevelUp:
    case EventType::EndSeason:
        return true;
    default:
        return false;
    }
}

} // namespace

void EventsFeed::AddRoutes(Router& router) {
    router.Add("POST", "/api/user/events", Bind(this, &EventsFeed::Poll));
}

Response EventsFeed::Poll(const Call& call) {
    Account& player = call.Player();
    const std::vector<int> privateIds = call.Ints("ids");
    const std::vector<int> publicIds = call.Ints("publicEventIds");
    const bool busy = call.Bool("busy");
    // This runs for a busy client too: what it acknowledged is removed although its reply is
    // empty, and the other events wait for a later poll.
    std::erase_if(player.events, [&](const Event& event) {
        return std::ranges::count(IsPublic(event) ? publicIds : privateIds, event.id) > 0;
    });
    // Only the main menu polls.
    _matches.SetInTutorial(player.id, false);

    Json items = Json::array();
    if (busy)
        return Envelope(items);
    for (const Event& event : player.events) {
        Json item = {{"id", event.id},
                     {"type", static_cast<int>(event.type)},
                     {"userId", player.id},
                     {"publicEvent", IsPublic(event)},
                     {"data", Parse(event.data.toUtf8())}};
        // A real server may leave out data that says nothing, or send null. Fixed per event, so that it repeats.
        if (CarriesNothing(event.type)) {
            // With seed 7, event 5 gives 12 % 3 = 0 and keeps its data, event 6 gives 1 and sends
            // null, and event 7 gives 2 and loses the key.
            const quint32 form = (_world.options.seed + static_cast<quint32>(event.id)) % 3;
            if (form == 1)
                item["data"] = nullptr;
            else if (form == 2)
                item.erase("data");
        }
        items.push_back(std::move(item));
    }
    return Envelope(items);
}

} // namespace DevServer

#include "devserver/social/EventsFeed.h"

#include "devserver/core/Account.h"
#include "devserver/core/Router.h"
#include "devserver/match/Matches.h"

namespace DevServer {
namespace {

bool IsPublic(const Event& event) {
    return event.type == EventType::EndSeason || (event.type == EventType::Announcement && event.isPublic);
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
    std::erase_if(player.events, [&](const Event& event) {
        return std::ranges::count(IsPublic(event) ? publicIds : privateIds, event.id) > 0;
    });
    // Only the main menu polls.
    _matches.SetInTutorial(player.id, false);

    Json items = Json::array();
    if (busy)
        return Envelope(items);
    for (const Event& event : player.events) {
        items.push_back({{"id", event.id},
                         {"type", static_cast<int>(event.type)},
                         {"userId", player.id},
                         {"publicEvent", IsPublic(event)},
                         {"data", Parse(event.data.toUtf8())}});
    }
    return Envelope(items);
}

} // namespace DevServer

/*
 * Polls the server for events and sorts what comes back. GetNews sends the ids acknowledged so
 * far, and OnReply holds the readable events that are not among them. The first one that is no
 * announcement is acknowledged and goes to Dispatch. If there is none, the announcements stay held
 * for the caller's `done` to show.
 */
#include "home/news/News.h"

#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "home/news/NewsController.h"
#include "home/tab/HomePage.h"
#include "server/legacy/ReplyTo.h"

using namespace Tessaron::Server;
using Tessaron::UI::HomePage;
using Tessaron::UI::UIManager;

namespace {
constexpr int SkipsBeforeAbandoning = 5;
}

bool News::IsScreenFree() {
    const UIManager* hub = UIManager::Instance();
    return hub->IsEmptyList() && !hub->isShowingPopUp && !hub->PreventShowNewsPopUp();
}

void News::GetNews(bool busy, const Action& done, bool force) {
    if (!force && (fetchingData || !IsScreenFree())) {
        SkipPoll(done);
        return;
    }
    fetchingData = true;
    ServerManager::Instance()->CommandGetEvents(privateEventIds, publicEventIds, busy,
                                                Guard([this, done](const Json& reply) { OnReply(reply, done); }));
}

void News::SkipPoll(const Action& done) {
    if (done)
        done();
    Tessaron::Controller::NewsController::Instance()->ResetTime();
    // A request that never clears fetchingData would block the regular polls for good. The fifth
    // skip counted gives it up, so that the next poll can go out.
    if (fetchingData && ++counter == SkipsBeforeAbandoning) {
        counter = 0;
        fetchingData = false;
    }
}

void News::OnReply(const Json& reply, const Action& done) {
    const UIManager* hub = UIManager::Instance();
    // The reply is dropped before anything in it is acknowledged, so its events can come again.
    if (hub->matchMakingPopUp.IsShowing() || hub->InMatch() || HomePage::Instance()->gettingStoreItem)
        return;
    fetchingData = false;

    Clear();
    for (const Json& record : ListIn(reply[DefaultKeys::results])) {
        const auto item = NewsItem::Read(record);
        if (!item) {
            if (const QString text = record.Dump(); !_skippedRecords.contains(text)) {
                _skippedRecords.insert(text);
                Log::Warning("Skipped an event that has no id");
            }
            continue;
        }
        // A forced poll may overlap a regular one, and both then bring the same event.
        if (IsAcknowledged(*item))
            continue;
        if (item->unreadable.isEmpty()) {
            NewsDataHolder.push_back(*item);
        } else {
            // Acknowledged along with the reply's other events, since it takes nothing from the screen.
            Log::Warning("Skipped event {Id}: {Error}", item->id, item->unreadable);
            Note(*item);
        }
    }

    // Other events go before announcements. If a reply holds announcement 7 and medal 8, then 8 is
    // handled, while 7 is discarded unacknowledged and comes again.
    const auto next = std::ranges::find_if(
        NewsDataHolder, [](const NewsItem& item) { return item.type != NewsEventType::Announcement; });
    if (next != NewsDataHolder.end()) {
        // This must be a copy, because Acknowledge empties the holder and leaves the iterator
        // dangling.
        const NewsItem item = *next;
        // Acknowledged before it is dispatched, so an event that is dropped or fails to parse does
        // not come back at every poll.
        Acknowledge(item);
        try {
            if (!Dispatch(item))
                return;
        } catch (const JsonError& error) {
            Log::Warning("Cannot read event {Id}: {Error}", item.id, error);
        }
    }
    if (done)
        done();
}

bool News::IsAcknowledged(const NewsItem& item) const {
    // The two lists are separate number ranges: a public 12 that was handled does not hide a
    // private 12.
    return std::ranges::count(item.isPublic ? publicEventIds : privateEventIds, item.id) > 0;
}

void News::Acknowledge(const NewsItem& item) {
    Note(item);
    Clear();
}

void News::Note(const NewsItem& item) {
    (item.isPublic ? publicEventIds : privateEventIds).push_back(item.id);
}

void News::AddPrivateEventId(int id) {
    privateEventIds.push_back(id);
    Clear();
}

void News::AddPublicEventId(int id) {
    publicEventIds.push_back(id);
    Clear();
}

void News::ResetData() {
    privateEventIds.clear();
    publicEventIds.clear();
}

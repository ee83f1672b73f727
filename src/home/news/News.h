#pragma once

#include "home/news/NewsItem.h"
#include "platform/core/Scope.h"

#include <QSet>

/// The client of the events feed. Each poll names the events that were handled, and the server answers with the rest.
/// One reply handles one event at most; the others come again.
class News : public Scope {
public:
    /// Unless forced, it skips the poll while the screen is taken or another poll is pending, and still runs `done`.
    void GetNews(bool busy, const Action& done = {}, bool force = false);

    /// Acknowledging an event discards those that are held.
    void AddPrivateEventId(int id);
    void AddPublicEventId(int id);
    void Acknowledge(const NewsItem& item);
    void Clear() { NewsDataHolder.clear(); }
    void ResetData();

    /// Whether no page or queued pop-up keeps the feed's pop-ups waiting.
    static bool IsScreenFree();

    std::vector<NewsItem> NewsDataHolder;

private:
    void SkipPoll(const Action& done);
    void OnReply(const Json& reply, const Action& done);
    bool IsAcknowledged(const NewsItem& item) const;
    /// Acknowledges it without discarding what is held.
    void Note(const NewsItem& item);

    /// Hands the event to its receiver. False when it came at a moment at which it has to be dropped.
    bool Dispatch(const NewsItem& item);
    Task<> EndSeason();

    std::vector<int> privateEventIds;
    std::vector<int> publicEventIds;
    bool fetchingData = false;
    /// Polls skipped because one was pending.
    int counter = 0;
    /// Those that cannot even be acknowledged come at every poll, and are written to the log once.
    QSet<QString> _skippedRecords;
};

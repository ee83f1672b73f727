#pragma once

#include "foundation/core/AutoCreatedSingleton.h"
#include "home/news/News.h"

namespace Tessaron::Controller {

/// Polls the events feed while the main menu or the result page shows, and opens the announcements that it brings.
class NewsController : public AutoCreatedSingleton<NewsController> {
public:
    NewsController();
    void CallEmpty() {}

    /// Every pop-up that the feed opened calls this when it closes.
    void FinishShowing();
    /// Restarts the wait for the next poll.
    void ResetTime();
    /// Shows the held announcement if the screen is free.
    void ShowNews();

    ::News News;
    /// An announcement is open.
    bool isShowingNews = false;

private:
    void Update();
    bool CanPoll() const;
    void ShowPopUpByType(const NewsItem& item);

    double mLastRefreshTime = 0;
};

} // namespace Tessaron::Controller

/*
 * Listens to the pager's event for this tab while the tab is enabled, and limits how often its
 * visits are reported.
 */
#include "home/menu/MenuTab.h"

#include "foundation/analytics/AnalyticsManager.h"

namespace Tessaron::UI {

using Server::Analytics;

namespace {
constexpr double SecondsBetweenVisits = 3;
}

void MenuTab::OnEnable() {
    mPagivane->PageEvent(_tab).Add(this, [this] { OnPageChosen(); });
}

void MenuTab::OnDisable() {
    mPagivane->PageEvent(_tab).Remove(this);
}

void MenuTab::ReportVisit() {
    // A dropped call leaves the time untouched, so repeated refreshes cannot put off the next
    // report beyond three seconds after the last one sent.
    if (Time::Now() <= lastSentEventTime + SecondsBetweenVisits)
        return;
    lastSentEventTime = Time::Now();
    AnalyticsManager::Instance()->SendEvent(Analytics::VisitScenes, {{Analytics::ToScene, objectName()}});
}

} // namespace Tessaron::UI

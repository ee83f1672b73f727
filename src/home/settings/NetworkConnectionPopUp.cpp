/*
 * Reports a lost connection to analytics and lets the player test it again. Retry() is a
 * coroutine: it closes the pop-up, waits for the test under a loading overlay, and then either
 * reloads the scene or lets the game go on.
 */
#include "home/settings/NetworkConnectionPopUp.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/ui/SupportDesk.h"
#include "foundation/ui/UIManager.h"
#include "platform/scene/Scenes.h"
#include "server/ConnectionTest.h"

namespace Tessaron::UI {

using Server::Analytics;

namespace {
constexpr double TestTimeout = 15;
}

void NetworkConnectionPopUp::OnCreated() {
    PageManager::OnCreated();
    Bind(mRetryBtn, [this] { Run(Retry()); });
    Bind(mShareBtn, [] { SupportDesk::Get().AskForHelp(); });
}

void NetworkConnectionPopUp::Show() {
    const auto* hub = UIManager::Instance();
    PageManager::Show();
    mRetryBtn->SetInteractable(true);
    AnalyticsManager::Instance()->SendEvent(Analytics::NetworkErrorMsg,
                                            {{Analytics::Stage, "Main Game"},
                                             {Analytics::SceneLoadedTime, TextOf(Time::SinceSceneLoad())},
                                             {Analytics::Step, hub->CurrentPage->objectName()}});
}

void NetworkConnectionPopUp::Hide() {
    PageManager::Hide();
    mRetryBtn->SetInteractable(true);
}

Task<> NetworkConnectionPopUp::Retry() {
    const auto* hub = UIManager::Instance();
    mRetryBtn->SetInteractable(false);
    // Lives until the coroutine ends, so the overlay covers the whole wait and goes away on each
    // way out.
    const auto busy = hub->mLoadingPopUp->ShowWhileInScope();
    // After a successful test outside the splash page nothing else happens: the player is back on
    // the page underneath.
    Hide();
    // Loading cannot pick up where it stopped, so it starts again.
    if (!co_await Server::IsOnline(TestTimeout) || hub->SplashPage.IsShowing())
        Scenes::Get().Reload();
}

} // namespace Tessaron::UI

/*
 * Runs the offline dialog, whose retry button starts a coroutine that tests the connection and, on
 * success, closes the dialog and loads scene 0. Hiding it also turns the game screen's pin panel
 * back on, if the hub still exists.
 */
#include "tutorial/ui/NetworkConnectionPopUp.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/ui/SupportDesk.h"
#include "platform/scene/Scenes.h"
#include "server/ConnectionTest.h"
#include "tutorial/hud/HudPage.h"
#include "tutorial/ui/TutorialLoadingPopUp.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

namespace {
constexpr double TestTimeout = 15;
}

void NetworkConnectionPopUp::OnCreated() {
    mRetryBtn->onClick.Add(this, [this] { Run(Retry()); });
    mShareBtn->onClick.Add(this, [] { SupportDesk::Get().AskForHelp(); });
}

void NetworkConnectionPopUp::Show() {
    TutorialPageManager::Show();
    mRetryBtn->SetInteractable(true);
    AnalyticsManager::Instance()->SendEvent("Visit_Scenes", {{"To_Scene", "Tutorial NetworkConnectionPopUp"}});
}

void NetworkConnectionPopUp::Hide() {
    TutorialPageManager::Hide();
    if (auto* hub = TutorialUIManager::Instance())
        hub->HudPage->TurnOnOffPinPanel(true);
}

Task<> NetworkConnectionPopUp::Retry() {
    // Keeps a second tap from starting another test. A failed test enables the button again, and
    // so does the next Show.
    mRetryBtn->SetInteractable(false);
    const auto busy = TutorialUIManager::Instance()->LoadingPopUp->ShowWhileInScope();
    if (!co_await Server::IsOnline(TestTimeout)) {
        mRetryBtn->SetInteractable(true);
        co_return;
    }
    Hide();
    Scenes::Get().Load(0);
}

} // namespace Tessaron::Tutorial

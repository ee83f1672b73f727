/*
 * Sets up a main menu with the player's own name, avatar and balances, in which the start button
 * leads on to the next game. A press on the blocking button only brings a message that the
 * tutorial is not finished. After a pause the menu is dimmed, and the pop-up appears once the
 * dimming is complete.
 */
#include "tutorial/pages/TutorialMainMenu.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "platform/animation/Animate.h"
#include "server/config/GameConfigs.h"
#include "tutorial/ui/OwnAvatar.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

namespace {
// A second of waiting and half a second of fading bring the pop-up in about 1.5 seconds after the
// menu opens.
constexpr double DimDelay = 1;
constexpr double DimSeconds = 0.5;
constexpr double DimAlpha = 0.7;
constexpr int MessageSize = 80;
constexpr int MessageSeconds = 2;
} // namespace

void TutorialMainMenu::Show(Action startAction) {
    TutorialPageManager::Show();
    const bool iran = GameConfigs::IsIran();
    store->SetActive(iran);
    leaderboard->SetActive(iran);

    startBtn->SetInteractable(true);
    startBtn->onClick.Set(this, [this, startAction = std::move(startAction)] {
        // A second press would run startAction again before the page is hidden.
        startBtn->SetInteractable(false);
        AnalyticsManager::Instance()->SendEvent("Action_Success",
                                                {{"Sequence_ID", "37"}, {"Description", "Play_Another_Round"}});
        PlayClick();
        startAction();
        Hide();
    });
    blockBtn->onClick.Set(this, [] {
        auto* hub = TutorialUIManager::Instance();
        hub->GameMessagePopUp->Show(Localize("MESSAGE_TUTORIAL_NOT_FINISHED"), hub->UiSetting->mGreenColor,
                                    UI::GameMessagePopUp::MessagePosition::Top, Text::Normal, MessageSize,
                                    MessageSeconds);
    });

    const auto* profile = Service::Profile::ProfileService::Instance();
    avatarImg->SetSprite(OwnAvatar(avatarImg->Sprite()));
    nameTxt->SetText(profile->GetDisplayName());
    cupTxt->SetText(Helpers::StringHelper::MoneyFormat(profile->GetTotalCups()));
    coinTxt->SetText(Helpers::StringHelper::MoneyFormat(profile->GetCoins()));

    // A repeated opening can find the pop-up active and the layer dimmed from the last time; both
    // go back to their start before the delay begins.
    popUp->SetActive(false);
    blockImg->SetAlpha(0);
    // Opening again within the delay would otherwise leave two dimmings due.
    _dim.Stop();
    _dim = ActionScheduler::Instance()->CallAction(
        Guard([this] {
            _fade = Animate::Fade(blockImg, DimAlpha, DimSeconds).OnComplete([this] {
                AnalyticsManager::Instance()->SendEvent("Action_Info",
                                                        {{"Sequence_ID", "36"}, {"Description", "Play_Another_Round"}});
                popUp->SetActive(true);
            });
        }),
        DimDelay, false);

    AnalyticsManager::Instance()->SendEvent("Visit_Scenes", {{"To_Scene", "TutorialMainMenu"}});
    AnalyticsManager::Instance()->SendEvent("Main_Scene_Shown");
}

} // namespace Tessaron::Tutorial

/*
 * Shows what a normal match pays and starts the three ways to learn the game. The rules take two
 * steps: RulesPopUp() puts up the loading pop-up and asks the server, and OpenRules() runs as the
 * callback, clears the overlay and swaps pages. The video opens as a link outside the game, and
 * the tutorial is a scene of its own.
 */
#include "home/settings/HintPopUp.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "foundation/util/NetworkHelper.h"
#include "home/menu/MainMenuPage.h"
#include "home/settings/GameRulesPopUp.h"
#include "platform/Device.h"
#include "platform/scene/Scenes.h"
#include "server/config/ConfigManager.h"
#include "server/config/GameConfigs.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;

void HintPannel::Set(const QString& coins, int cups, int xp) const {
    mCoinTxt->SetText(coins);
    mCupTxt->SetText(MoneyFormat(cups));
    mXpTxt->SetText(MoneyFormat(xp));
}

void HintPopUp::OnCreated() {
    PageManager::OnCreated();
    Bind(mWordRulesBtn, [this] { RulesPopUp(); });
    Bind(mAparatBtn, ShowAparat);
    Bind(mTutorialBtn, GoToTutorial);
}

void HintPopUp::Show() {
    PageManager::Show();
    BackManager::Instance()->AddBack([this] { Hide(); });

    // Both panels read the entry for GameType::Normal, so amounts of other game types do not
    // appear here.
    const auto& match = Server::ConfigManager::Instance()->GameConfigDataDictionary.At(GameType::Normal);
    mLosePannel->Set(MoneyFormat(match.loserCoins), match.loserCup, match.loserXp);
    // A winner's coins vary, so two formatted amounts are joined with a hyphen, lowest first; a
    // loser gets one fixed amount.
    mWinPannel->Set(MoneyFormat(match.minWinnerCoins) + '-' + MoneyFormat(match.maxWinnerCoins), match.winnerCup,
                    match.winnerXp);
}

void HintPopUp::RulesPopUp() {
    UIManager::Instance()->mLoadingPopUp->Show();
    PlayClick();
    GameConfigs::Instance()->GetGameRulesFromServer([this] { OpenRules(); });
}

void HintPopUp::OpenRules() {
    auto* hub = UIManager::Instance();
    hub->HideBusyOverlay();
    hub->mainMenuPage->Hide();
    Hide();
    // Both the menu and this pop-up are told to hide before the rules page appears, half an
    // animation later.
    ActionScheduler::Instance()->CallAction([hub] { hub->GameRulesPopUp->Show(); }, animationTime / 2, false);
}

void HintPopUp::ShowAparat() {
    Platform::Device::Get().OpenUrl(Helpers::NetworkHelper::GetUrl(
        GameConfigs::Instance()->GetConfigs(Server::SplashKeys::Configs::PROPERTY_TUTORIAL_VIDEO_LINK)));
    PlayClick();
}

void HintPopUp::GoToTutorial() {
    PlayClick();
    AudioManager::Instance()->StopMusic();
    Scenes::Get().Load("TUTORIAL");
}

} // namespace Tessaron::UI

/*
 * Shows the outcome of a server game in two stages. Setting it up fills in what is known at once,
 * such as the reward and the names, then starts a task that refreshes the player's balances and
 * only afterwards makes the page visible. After a win the balances count up in further tasks;
 * after a loss they are written directly. All these tasks run in one scope, which a new setup or a
 * press of the button ends.
 */
#include "tutorial/pages/ResultPopUp.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/animation/Tween.h"
#include "foundation/log/Log.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "match/result/FlyIn.h"
#include "server/config/ConfigManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/ui/OwnAvatar.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

using Helpers::StringHelper::MoneyFormat;
using Service::Profile::ProfileService;

namespace {

const Config::Model::GameConfigData& NormalSettings() {
    return Server::ConfigManager::Instance()->GameConfigDataDictionary.At(GameType::Normal);
}

// The parameters are taken by value because the coroutine needs them across its waits; the two
// pointers must stay valid until it ends. A total of zero skips the flight and stays at 0.
Task<> CountUp(EffectClass* effect, const Node* icon, int to, std::function<void(int)> show) {
    show(0);
    if (to > 0) {
        co_await UI::FlyIn(effect, icon);
        // The cast drops fractions: for 250, a progress of 0.5 shows 125 and 0.999 shows 249. The
        // last call below makes sure of the exact total.
        const auto step = [&](double progress) { show(static_cast<int>(to * progress)); };
        co_await Tween::LerpRoutine(UI::CountUpSeconds, true, step, {});
    }
    show(to);
}

} // namespace

void ResultPopUp::Init(const QString& buttonText, Action action, bool winner) {
    const auto* manager = TutorialManager::Instance();
    const bool firstGame = manager->CurrentStep() == Steps::step03;
    AnalyticsManager::Instance()->SendEvent("Game_Finished_Scene_Show",
                                            {{"Description", firstGame ? "Step03" : "Step04"}});
    btnMsg->SetText(buttonText);
    SetWinner(winner);
    selectNameBtn->SetInteractable(true);
    selectNameBtn->onClick.Set(this, [this, action = std::move(action)] {
        selectNameBtn->SetInteractable(false);
        // Ends counts that are still running before the page hides and the action moves on.
        _showing.EndScope();
        Hide();
        action();
    });

    // Without the game settings the page still shows, with what the server booked.
    int coins = 0;
    int cups = 0;
    QString message;
    try {
        // A throw here leaves the zeros and the empty message in place, so a win reads "+0" for
        // both coins and cups.
        const auto& settings = NormalSettings();
        coins = winner ? Server::ConfigManager::GetWinnerCoin(settings, manager->moveIndex()) : settings.loserCoins;
        cups = winner ? settings.winnerCup : settings.loserCup;
        message = winner ? settings.winMessage : settings.loseMessage;
    } catch (const Error& error) {
        Log::Warning("The result page goes on without the game settings: {Reason}", error);
    }
    winCoinTxt->SetText(winner ? "+" + MoneyFormat(coins) : MoneyFormat(coins));
    // A loss is written as a negative number, so that losing no cups reads "0".
    winCupTxt->SetText(winner ? "+" + MoneyFormat(cups) : MoneyFormat(-cups));
    auto* hub = TutorialUIManager::Instance();
    const QColor tone = winner ? hub->UiSetting->mGreenColor : hub->UiSetting->mRedColor;
    winCupTxt->SetColor(tone);
    endGameMsg->SetColor(tone);
    mTitleMsg->SetText(Localize(winner ? "MESSAGE_GAME_WIN" : "MESSAGE_GAME_LOSE"));
    endGameMsg->SetText(message);
    myAvatarImg->SetSprite(OwnAvatar(myAvatarImg->Sprite()));
    myNameTxt->SetText(ProfileService::Instance()->GetDisplayName());
    rivalNameTxt->SetText(Localize(firstGame ? "TITLE_TUTORIAL_FIRST_RIVAL" : "TITLE_TUTORIAL_SECOND_RIVAL"));
    // A former run that is still loading or counting would write into the same texts as the new
    // one.
    _showing.EndScope();
    _showing.Run(LoadAndShow());
}

Task<> ResultPopUp::LoadAndShow() {
    try {
        co_await Profile::Instance()->TutorialGetUserData({}, true);
    } catch (const Error& error) {
        Log::Warning("The result page shows the balances it has: {Reason}", error);
    }
    Show();
}

void ResultPopUp::Show() {
    mAnimator->SetActive(true);
    mAnimator->Play("Show");
    BringToFront();
    const auto* profile = ProfileService::Instance();
    const int coins = profile->GetCoins();
    const int cups = profile->GetCups();
    if (!Winner()) {
        nowCoinTxt->SetText(MoneyFormat(coins));
        NowCupTxt->SetText(MoneyFormat(cups));
        return;
    }
    // The count goes from zero to the whole balance, not just by the reward: a win that brings the
    // coins to 500 runs from 0 to 500.
    const auto* effects = EffectManager::Instance();
    _showing.Run(
        CountUp(effects->mCoinEffect, coinIcon, coins, [this](int value) { nowCoinTxt->SetText(MoneyFormat(value)); }));
    _showing.Run(
        CountUp(effects->mCupEffect, cupIcon, cups, [this](int value) { NowCupTxt->SetText(MoneyFormat(value)); }));
}

} // namespace Tessaron::Tutorial

/*
 * Fills one offer of the energy shop, which is bought with coins, runs for a time or is earned by
 * watching a video. The coin and video setters end in BaseSet, which writes the texts and rebinds
 * the button; the unlimited offer goes through the coin setter. A video offer on hold also runs a
 * countdown, whose end reloads the energy data and tells the pop-up.
 */
#include "shop/energy/EnergyItemController.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/Wait.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "foundation/text/TimeHelper.h"
#include "foundation/ui/UIManager.h"
#include "server/assets/AssetService.h"
#include "shop/energy/EnergyPopUp.h"

namespace UI::Pages::EnergySystem {

using Helpers::StringHelper::MoneyFormat;
using Tessaron::SFX;
using Tessaron::Service::Asset::AssetService;
using Tessaron::UI::UIManager;

namespace {

// Only sound and effect are chosen here, from the balance at the time of the call. Nothing is
// charged.
void PlayCoinSound(int price) {
    if (!Profile::Instance()->CanBuy(price))
        return Tessaron::PlaySFX(SFX::NoGold);
    Tessaron::PlaySFX(SFX::PayCoin);
    Tessaron::ParticleManager::Instance()->SpentCoin();
}

} // namespace

void EnergyItemController::BaseSet(const QString& count, const QString& price, const QString& description,
                                   Action action) {
    if (energyCountTxt)
        energyCountTxt->SetText(MoneyFormat(count));
    if (descriptionTxt)
        descriptionTxt->SetText(description);
    energyPriceTxt->SetText(MoneyFormat(price));
    // An item is filled again and again, so the former action has to go. An empty action leaves
    // the button without a handler.
    btn->onClick.Clear();
    if (action)
        btn->onClick.Add(this, std::move(action));
}

void EnergyItemController::SetCoinItem(const QString& count, const QString& price, const QString& description,
                                       Action action) {
    // The price must come as plain digits, since toInt gives 0 for other text: "1500" gives 1500,
    // but "1,500" gives 0. BaseSet does the formatting for display.
    const int coins = price.toInt();
    energyPriceTxt->SetColor(Profile::Instance()->CanBuy(coins) ? Qt::white : Qt::red);
    BaseSet(count, price, description, [coins, action = std::move(action)] {
        action();
        PlayCoinSound(coins);
    });
}

// When the offer cannot be bought now, the button is disabled and the active label takes the place
// of the price.
void EnergyItemController::SetUnlimitedItem(const QString& count, const QString& price, const QString& description,
                                            bool activeToBuy, Action action) {
    Activate(activeToBuy);
    priceGo->SetActive(activeToBuy);
    extraPriceGo->SetActive(!activeToBuy);
    SetCoinItem(count, activeToBuy ? price : Localize("TITLE_COMMON_ACTIVE"), description, std::move(action));
}

void EnergyItemController::SetAdsItem(const QString& count, const QString& price, const QString& description,
                                      qint64 waitTime, Action action) {
    BaseSet(count, price, description, std::move(action));
    // An old countdown would write over the new description.
    _countdown.Stop();
    // Zero means the video is available now. A negative time skips the countdown loop and goes
    // straight to the reload.
    if (waitTime != 0)
        _countdown = Run(FreeVideoTimer(waitTime));
}

void EnergyItemController::Activate(bool active) const {
    btn->SetInteractable(active);
    btn->image->SetSprite(active ? defaultSpr : deactivateSpr);
}

// The time is lowered before it is shown: a wait of 3 shows 2, 1 and 0 for a second each, then the
// reload starts after 3 seconds.
Task<> EnergyItemController::FreeVideoTimer(qint64 waitTime) {
    while (waitTime > 0) {
        descriptionTxt->SetText(Helpers::TimeHelper::GetTimeStyle(--waitTime));
        co_await Wait::OneSecond();
    }
    // Started as a routine of its own, so that a new SetAdsItem, which stops _countdown, does not
    // cut the reload short.
    Run(FinishWaiting());
}

Task<> EnergyItemController::FinishWaiting() {
    UIManager* hub = UIManager::Instance();
    // The wait outlives the shop, and its end must not block a match.
    const bool covers = hub->EnergyPopUp.IsShowing();
    if (covers)
        hub->mLoadingPopUp->Show();
    // Both answers are awaited before the pop-up is told, so that it finds the new energy and
    // configuration.
    co_await AssetService::Instance()->GetUserEnergy(Tessaron::Service::Profile::ProfileService::Instance()->UserId());
    co_await AssetService::Instance()->GetEnergyConfig();
    hub->EnergyPopUp->FinishAdsTimer();
    if (covers)
        hub->HideBusyOverlay();
}

} // namespace UI::Pages::EnergySystem

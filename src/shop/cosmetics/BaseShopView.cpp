/*
 * Fills a catalogue cell from its item and decides what a click on it does. Setup stores the item,
 * then draws its panels and badge from it, and lets the subclass finish in AfterSetup. Cells are
 * reused, so each Setup must undo what the last item left behind: click handlers, visible panels
 * and a running pulse. Purchases end in Setup again, which redraws the cell from the item's new
 * state.
 */
#include "shop/cosmetics/BaseShopView.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/profile/ProfilePage.h"
#include "platform/animation/Animate.h"
#include "shop/rewards/LevelUpPopUp.h"

using Helpers::StringHelper::MoneyFormat;
using Tessaron::Service::Profile::ProfileService;
using Tessaron::UI::LevelUpPopUp;
using Tessaron::UI::ProfilePage;
using Tessaron::UI::UIManager;

namespace Items::Store {

namespace {

// Three steps of 0.5 s take 1.5 s. The last scale is 1.0, so that the cell ends at its normal
// size.
constexpr std::array PulseScales{1.1, 0.9, 1.0};
constexpr double PulseStepSeconds = 0.5;

bool IsNew(const QString& code) {
    // The list fills only as the pop-up shows, so a pop-up not built yet has nothing new.
    const LevelUpPopUp* levelUp = UIManager::Instance()->LevelUpPopUp.IfBuilt();
    if (!levelUp)
        return false;
    return std::ranges::any_of(levelUp->itemName, [&](const QString& unlocked) {
        return Helpers::StringHelper::CompareStringsIgnoreCase(unlocked, code);
    });
}

} // namespace

void BaseShopView::OnCreated() {
    // Bound once, unlike selectBtn: Use reads storeItem at the click, so a reused cell needs no
    // new handler.
    if (useBtn)
        useBtn->onClick.Add(this, [this] { Use(); });
}

BaseShopView* BaseShopView::Setup(const CosmeticRef& item) {
    storeItem = item;
    if (messageText)
        messageText->SetText(item->message);
    if (mainImage)
        mainImage->SetSprite(item->spr);
    CheckPanels();
    HandleNewBadge();
    AfterSetup();
    return this;
}

// The first state that applies wins: owned, being checked, locked by level, for sale. An item for
// sale with an empty price list shows no panel and gets no click handler.
void BaseShopView::CheckPanels() {
    selectBtn->onClick.Clear();
    for (const StorePanel* panel : {coinPanel, moneyPanel, xpPanel})
        panel->root->SetActive(false);

    if (storeItem->bought) {
        selectBtn->onClick.Set(this, [this] { Select(); });
        return;
    }
    // The coin panel carries the notice, and a click only explains the wait, so the item cannot be
    // ordered a second time meanwhile.
    if (storeItem->checking) {
        Offer(*coinPanel, Localize("TITLE_SHOP_CHECKING"), [] { UIManager::Instance()->PurchaseChecking(); });
        return;
    }
    // The level itself unlocks: with unlockLevel 5, a player at level 4 sees the lock and one at
    // level 5 goes on to the prices.
    if (const int level = storeItem->unlockLevel; ProfileService::Instance()->GetUserLevel() < level) {
        xpPanel->Show(Localize("TITLE_COMMON_LEVEL") + ' ' + TextOf(level));
        selectBtn->onClick.Set(this, [this, level] { ShowInsufficientXpMessage(level); });
        return;
    }
    // An item priced in both IRR and coins shows both panels. Any currency other than IRR goes to
    // the coin panel.
    for (const auto& [currency, price] : storeItem->PriceList()) {
        if (currency == Currency::IRR)
            Offer(*moneyPanel, MoneyFormat(price) + ' ' + Localize("TITLE_UI_TOMAN"), [this] { BuyWithMoney(); });
        else
            Offer(*coinPanel, MoneyFormat(price), [this] { BuyWithCoin(); });
    }
}

void BaseShopView::Offer(const StorePanel& panel, const QString& caption, const Action& buy) {
    panel.Show(caption);
    panel.btn->onClick.Set(this, buy);
    selectBtn->onClick.Set(this, buy);
}

// The old pulse is stopped even when the new item has no badge, since it may belong to the cell's
// previous item.
void BaseShopView::HandleNewBadge() {
    StopPulse();
    badgeGo->SetActive(IsNew(storeItem->code));
    if (!badgeGo->ActiveSelf())
        return;
    _pulse = Animate::NewSequence(this);
    for (const double scale : PulseScales)
        _pulse.Append(Animate::Scale(this, scale, PulseStepSeconds));
    _pulse.OnComplete([] { ProfilePage::Instance()->mAvatar->TurnOffAvatarEffect = true; });
}

void BaseShopView::StopPulse() {
    if (!_pulse.IsActive())
        return;
    _pulse.Kill();
    // A pulse cut short can leave the cell at a scale between 0.9 and 1.1.
    SetLocalScale(1);
}

// Overrides call this first for the click sound and to take the item off the list of new unlocks.
// The badge stays as it is until the next Setup.
void BaseShopView::Select() {
    LevelUpPopUp* levelUp = UIManager::Instance()->LevelUpPopUp.IfBuilt();
    if (badgeGo->ActiveSelf() && levelUp)
        levelUp->RemoveCatalogue(storeItem->code.toUpper());
    Tessaron::PlayClick();
}

void BaseShopView::ShowInsufficientXpMessage(int level) {
    Tessaron::PlayClick();
    UIManager::Instance()->UnlockWithXp(level, Localize(_kindKey));
}

} // namespace Items::Store

/*
 * Switches the profile's collection tabs and fills their cells. The base class handles the title
 * sprite, visibility, scrolling and the pool of cells, while the avatar and deck tabs extend
 * Select and UnSelect with their own lists. A panel is filled by sorting its list, turning all
 * cells off and taking one for each entry.
 */
#include "home/profile/CollectionCategory.h"

#include "foundation/core/ActionScheduler.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/deck/PreviewController.h"
#include "shop/rewards/LevelUpPopUp.h"

namespace Tessaron::UI {

namespace {
constexpr double ScrollDelay = 0.1;
}

void CollectionCategory::OnCreated() {
    item = {cellTemplate, scroller->content};
}

void CollectionCategory::Select() {
    btn->image->SetSprite(UIManager::Instance()->UiSetting->SelectTitleLittle);
    SetActive(true);
}

void CollectionCategory::UnSelect() {
    btn->image->SetSprite(UIManager::Instance()->UiSetting->UnselectTitleLittle);
    SetActive(false);
    item.AllItemsOff();
}

// Position 1 is the top of the list. `then` runs after the scroll, 0.1 s after the call, and may
// be empty.
void CollectionCategory::UpdateScroller(Action then) {
    const auto scrollToTop = [this, then = std::move(then)] {
        scroller->SetVerticalNormalizedPosition(1);
        if (then)
            then();
    };
    ActionScheduler::Instance()->CallAction(scrollToTop, ScrollDelay, false);
}

void CollectionCategory::ForgetNewItems() const {
    // If the level-up page was never built, there is nothing to remove, and it is not built for
    // this.
    if (LevelUpPopUp* levelUp = UIManager::Instance()->LevelUpPopUp.IfBuilt())
        levelUp->RemoveCatalogue(_codePrefix);
}

void AvatarCategory::Select() {
    CollectionCategory::Select();
    UpdateAvatarPanel();
    UpdateScroller();
}

void AvatarCategory::UnSelect() {
    CollectionCategory::UnSelect();
    // UpdateAvatarPanel clears this flag, so new avatars are forgotten only if it was set after
    // the panel was last filled.
    if (TurnOffAvatarEffect)
        ForgetNewItems();
}

void AvatarCategory::UpdateAvatarPanel() {
    AvatarsRefrence::Instance()->SortList();
    // Without this, cells from the previous filling would stay beside the new ones.
    item.AllItemsOff();
    TurnOffAvatarEffect = false;
    for (const CosmeticRef& avatar : AvatarsRefrence::Instance()->avatarList)
        item.GetActive()->Setup(avatar);
    Log::Information("Set All Avatar Panel");
}

void DeckCategory::OnCreated() {
    CollectionCategory::OnCreated();
    deck->onChanged.Add(this, [this] { UpdatePanel(); });
}

void DeckCategory::Select() {
    CollectionCategory::Select();
    deck->preview->HidePreview();
    // The deck is prepared before UpdatePanel asks it which cosmetics it holds.
    deck->Init();
    UpdatePanel();
    UpdateScroller([] { UIManager::Instance()->HideBusyOverlay(); });
}

void DeckCategory::UnSelect() {
    deck->preview->HidePreview();
    CollectionCategory::UnSelect();
    ForgetNewItems();
}

void DeckCategory::UpdatePanel() {
    deck->catalogue.Sort();
    item.AllItemsOff();
    for (const CosmeticRef& cosmetic : deck->catalogue) {
        // What is already in the deck is left out: of 10 cosmetics with 4 in the deck, 6 get a
        // cell. A change to the deck brings the list up to date through onChanged.
        if (!deck->Holds(cosmetic->code))
            item.GetActive()->Setup(cosmetic);
    }
    Log::Information(_listedLine);
}

void DeckCategory::ResetEmojiItems() const {
    // Only cells in use are touched. The rest of the pool is left as it is.
    for (auto* cell : item.ActiveItems())
        cell->TurnOffUseBtn();
}

} // namespace Tessaron::UI

/*
 * Lays out the awards on shelves, using one pool for the shelves and another inside each shelf for
 * its awards. Selecting the tab starts a coroutine, and the old shelves are cleared only once the
 * new list has arrived.
 */
#include "home/card/awards/AwardsTab.h"

#include "foundation/ui/UIManager.h"
#include "home/card/AchievementsPopUp.h"
#include "shop/store/StoreManager.h"

namespace Tessaron::UI {

void AwardsTab::Init(ITab* card) {
    BaseTab::Init(card);
    awardItem = {rowTemplate, scroller->content};
}

void AwardsTab::Select() {
    BaseTab::Select();
    Run(ShowAwards());
}

Task<> AwardsTab::ShowAwards() {
    const auto* card = AchievementsPopUp::Instance();
    const auto busy = UIManager::Instance()->mLoadingPopUp->ShowWhileInScope();
    try {
        const auto awards = co_await Server::StoreManager::Instance()->GetAwardsWithQuantity(card->PlayerData.id);
        Clear();
        Shelf* shelf = nullptr;
        for (int placed = 0; const auto& [product, quantity] : awards) {
            // Awards 0, 3 and 6 each open a shelf, so seven awards take three shelves and the last
            // holds one.
            if (placed++ % MaxCapacity == 0) {
                shelf = awardItem.GetActive();
                // A reused shelf still has its former awards until this call.
                shelf->Init();
            }
            shelf->AddReward(product, quantity);
        }
    } catch (const std::exception& error) {
        Log::Error("Cant get Awards list , " + MessageOf(error));
    }
    // Also reached after an error, when earlier shelves may remain.
    card->emptyState->SetActive(awardItem.ActiveItems().empty());
}

} // namespace Tessaron::UI

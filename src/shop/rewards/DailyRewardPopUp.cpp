/*
 * Shows the ladder of daily prizes from the season record and leads back to the gift pop-up. Show
 * fills the cells, and both the back key and a finished claim end in BackToFreeCoin.
 */
#include "shop/rewards/DailyRewardPopUp.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "platform/core/Checked.h"
#include "shop/rewards/FreeCoinPopUp.h"

namespace Tessaron::UI {

void DailyRewardPopUp::Show() {
    FinishHiding();
    PageManager::Show();
    BackManager::Instance()->AddBack([this] { BackToFreeCoin(); });
    Log::Information("Show daily reward Page");

    const auto season = Service::Profile::ProfileService::Instance()->SeasonInfo.value_or(Server::SeasonInfoModel());
    for (int day = 0; day < items.size(); ++day) {
        // There may be more cells than steps: with 7 cells and 5 steps, cells 5 and 6 are switched
        // off and At is not asked for a step past the end.
        const bool onLadder = day < std::ssize(season.dailyPrizeSteps);
        items[day]->SetActive(onLadder);
        if (onLadder)
            items[day]->Set(At(season.dailyPrizeSteps, day), day, season.currentStep);
    }
    Log::Information("create reward Page");
}

void DailyRewardPopUp::BackToFreeCoin() {
    // The player may have left before a claim leads back.
    if (!IsShowing() || IsHiding())
        return;
    Hide();
    FreeCoinPopUp* gifts = UIManager::Instance()->FreeCoinPopUp.get();
    gifts->ShowNext([gifts] { gifts->Show(); });
}

} // namespace Tessaron::UI

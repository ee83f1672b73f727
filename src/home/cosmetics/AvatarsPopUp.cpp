/*
 * Lists the avatars in pooled cells and leads back to the profile on closing. The cells are set up
 * again at each Show, so they follow the current avatar list.
 */
#include "home/cosmetics/AvatarsPopUp.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/ui/BackManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/menu/MainMenuPage.h"

namespace Tessaron::UI {

void AvatarsPopUp::OnCreated() {
    PageManager::OnCreated();
    item = {cellTemplate, scroller->content};
}

void AvatarsPopUp::Show() {
    PageManager::Show();
    BackManager::Instance()->AddBack([this] { Hide(); });
    item.AllItemsOff();
    for (const CosmeticRef& avatar : AvatarsRefrence::Instance()->avatarList)
        item.GetActive()->Setup(avatar);
    scroller->SetVerticalNormalizedPosition(1);
}

void AvatarsPopUp::Hide() {
    // A repeated call must not play the click or bring up the profile again.
    if (!IsOpen())
        return;
    PageManager::Hide();
    PlayClick();
    // Half the animation time brings the profile up while this page is still closing.
    ActionScheduler::Instance()->CallAction([] { MainMenuPage::Instance()->ShowProfile(true); }, animationTime / 2,
                                            false);
}

} // namespace Tessaron::UI

/*
 * Celebrates a purchase with a particle effect, a dialog and a sound, started in turn without
 * waiting for the player.
 */
#include "shop/tab/PurchaseCelebration.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"

namespace Tessaron::UI {

void CelebratePurchase(const QString& message) {
    constexpr int MessageSize = 35;
    constexpr int CaptionSize = 40;
    ParticleManager::Instance()->ReceivedReward({});
    PopUpController* dialog = UIManager::Instance()->popUp;
    // The handler captures the dialog pointer by value, as it may run after this function has
    // returned.
    dialog->Show(
        message, [dialog] { dialog->Hide(); }, Localize("TITLE_COMMON_OK"), MessageSize, CaptionSize, false);
    PlaySFX(SFX::CollectCoins);
}

} // namespace Tessaron::UI

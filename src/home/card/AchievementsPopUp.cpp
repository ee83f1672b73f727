#include "home/card/AchievementsPopUp.h"

#include "home/menu/MainMenuPage.h"

namespace Tessaron::UI {

void AchievementsPopUp::CheckForNotification() {
    MainMenuPage::Instance()->AchievmentNotif(false);
}

} // namespace Tessaron::UI

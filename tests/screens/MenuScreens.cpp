/*
 * Shows the splash, the footer hint and the menu's pop-ups with the longest data, checking a text
 * in most of them before or after a picture. Changes to the account or device come before the
 * launch, so the menu already starts with them.
 */
#include "home/settings/HintPopUp.h"
#include "screens/LongData.h"
#include "support/game/GameTest.h"

using namespace Player;

namespace {

class MenuScreens : public LongData::Tour<GameTest> {
protected:
    // Shows one page, pictures it and hides it again. The key is looked for inside this page, so
    // the same text elsewhere does not count. The second after Hide keeps a closing page out of
    // the next picture.
    void Tour(PageManager* page, const QString& key, const QString& name) {
        page->Show();
        Advance(0.5);
        EXPECT_TRUE(SeesKey(key, page));
        Picture(name);
        page->Hide();
        Advance(1);
    }
};

TEST_F(MenuScreens, SplashAndFooter) {
    Launch();
    Advance(2);
    Picture("menu-splash");

    AwaitMenu();
    Hub().ShowLevelUpTutorial();
    Advance(0.4);
    EXPECT_TRUE(CanSee(Hub().inGameTutorial->mFooterTutorialClass->mHand));
    Picture("menu-footer-hint");
}

TEST_F(MenuScreens, SettingsAndNotices) {
    SignIn();
    LaunchToMenu();
    Tour(Hub().mSettingPopUp.base, "TITLE_SETTINGS_MUSIC", "menu-settings");
    Tour(Hub().RateUsPopUp.base, "MESSAGE_RATE_US", "menu-rate-us");
    Tour(Hub().ForceUpdatePopUp.base, "MESSAGE_UPDATE", "menu-force-update");
    Tour(Hub().NetworkConnectionPopUp.base, "MESSAGE_OFFLINE", "menu-offline");
    Tour(Hub().VPNPopUp.base, "MESSAGE_VPN", "menu-vpn");
    Tour(Hub().WebViewPopUp.base, "TITLE_WEB_CLOSE", "menu-web-frame");
    Tour(Hub().mInfoPopUp.base, "TITLE_INFO_REWARDS", "menu-info");

    // The tour above has hidden this pop-up again, and the rules are opened from inside it.
    Hub().mInfoPopUp->Show();
    TapKey("TITLE_RULES");
    Advance(1.5);
    Picture("menu-rules");
}

TEST_F(MenuScreens, OutsideIran) {
    platform.device.timeZoneId = "Europe/Berlin";
    SignIn();
    LaunchToMenu();
    Tour(Hub().mSettingPopUp.base, "TITLE_SETTINGS_MUSIC", "menu-settings-abroad");
}

} // namespace

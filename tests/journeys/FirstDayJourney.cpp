/*
 * Covers what a new player does outside a match: settings, support chat, info pages, naming,
 * registering by phone and moving to another device. The tests go through the real pages from the
 * menu header or the profile tab and use the server's last code as the text message. A second
 * device is imitated by stopping the app and emptying its local stores while the server keeps the
 * account. The last test then searches the logs, preferences and analytics for personal data that
 * registration may have left there.
 */
#include "accounts/pages/CodePopUp.h"
#include "accounts/pages/CreateOrRestoreUserPopUp.h"
#include "accounts/pages/PhoneNumberPopUp.h"
#include "accounts/pages/RenamePopUp.h"
#include "foundation/log/ShareLogClass.h"
#include "home/profile/ProfilePage.h"
#include "home/settings/GameRulesPopUp.h"
#include "home/settings/HintPopUp.h"
#include "home/settings/SettingPopUp.h"
#include "home/tab/HomePage.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Screen.h"
#include "server/config/ConfigManager.h"
#include "shop/web/WebViewPopUp.h"
#include "support/game/GameTest.h"

using namespace Player;
using Tessaron::Server::ConfigManager;

namespace {

class FirstDay : public GameTest {
protected:
    static auto& Header() { return *Menu().mHome->home->header; }

    // Serves the phone number and the code alike, since both pages are an input field with an
    // accept button. The second at the end leaves time for the server's answer, which the next
    // step relies on.
    static void Enter(const Tessaron::UI::EntryPage* page, const QString& digits) {
        Type(page->inputField, digits);
        Tap(page->acceptBtn);
        Advance(1);
    }

    // The app is stopped first so that it cannot write its old values back. Both stores must be
    // emptied, as either could still hold something that identifies the player; the server's
    // account is untouched.
    void TakeAnotherDevice() {
        Kill();
        platform.preferences.values.clear();
        platform.protectedStorage.values.clear();
    }
};

TEST_F(FirstDay, SilencedMusicStaysSilentAfterARestart) {
    LaunchToMenu();
    Tap(Header().mSettingBtn);
    Tap(Hub().mSettingPopUp->musicBtn);

    Restart();
    // Cleared between the restart and the menu, so that only sounds of the new run are counted.
    // Hearing "Intru" once shows that sound as such works and that the missing menu track is due
    // to the setting.
    platform.audio.played.clear();
    AwaitMenu();
    Advance(3);
    EXPECT_EQ(platform.audio.TimesHeard("menu"), 0);
    EXPECT_EQ(platform.audio.TimesHeard("Intru"), 1);

    Tap(Header().mSettingBtn);
    EXPECT_EQ(Hub().mSettingPopUp->musicImg->Color(), Hub().UiSetting->mWhiteColor);
    EXPECT_EQ(Hub().mSettingPopUp->sfxImg->Color(), Hub().UiSetting->mGreenColor);
}

TEST_F(FirstDay, TheSupportChatKnowsThePlayerAndGetsNoToken) {
    SignIn();
    // The number holds characters with a meaning in a query: + has to become %2B, & %26 and = %3D.
    // Left as they are, the & would end the phone value and x=1 would turn into a parameter of its
    // own.
    Me().phone = "+98912&x=1";
    LaunchToMenu();
    Tap(Header().mSettingBtn);
    TapKey("TITLE_SETTINGS_CHAT");

    FakeWebView& chat = *platform.webViews.Current();
    EXPECT_EQ(chat.url, settings.urls.goftinoAddress + "?email=&name=" + QString::number(MyId()) +
                            "&phone=%2B98912%26x%3D1&forceUpdate=True");
    EXPECT_EQ(chat.margins, QMargins(5, 100, 5, Screen::Height() / 2));
    chat.FinishLoad();
    Tap(Hub().WebViewPopUp->mCloseBtn);
    EXPECT_FALSE(chat.visible);
    // No script run in the chat page may mention the access token, even after the page has
    // finished loading.
    EXPECT_TRUE(chat.scripts.filter("accessToken").isEmpty());

    Tap(Hub().mSettingPopUp->backBtn);
    Tap(Header().mInfoBtn);
}

TEST_F(FirstDay, TheInfoPopUpLeadsToTheRulesTheVideoAndTheTutorial) {
    LaunchToMenu();
    const auto rewards = ConfigManager::Instance()->GameConfigDataDictionary.At(Tessaron::GameType::Normal);
    // The second visit catches rows that are added again: the scroller must hold one child for
    // each rule, so a list filled twice would show double the number.
    for (int visit = 0; visit < 2; ++visit) {
        Tap(Header().mInfoBtn);
        Advance(0.5);
        EXPECT_TRUE(Sees(QString("%1-%2").arg(rewards.minWinnerCoins).arg(rewards.maxWinnerCoins)));

        TapKey("TITLE_RULES");
        Advance(1);
        const auto& rules = ConfigManager::Instance()->Rules;
        EXPECT_EQ(std::ssize(Hub().GameRulesPopUp->mScroller->content->childItems()), std::ssize(rules));
        EXPECT_TRUE(Sees(rules.at(0).rule_text));
        EXPECT_FALSE(Menu().IsShowing());
        PressBack();
    }

    Tap(Header().mInfoBtn);
    TapKey("TITLE_INFO_VIDEO");
    EXPECT_EQ(platform.device.openedUrls.size(), 1);
    TapKey("TITLE_INFO_TUTORIAL");
    EXPECT_EQ(Scenes::Get().ActiveName(), "TUTORIAL");
}

TEST_F(FirstDay, ANamedAndRegisteredAccountMovesToASecondDevice) {
    constexpr auto Name = "سارا";
    constexpr auto Phone = "09120000001";
    LaunchToMenu();
    // The id is noted before the device changes. Finding the same one at the end proves that the
    // old account came back and that no new one was made.
    const int player = MyId();
    const auto* account = Hub().ProfilePage->mProfile;
    OpenTab(Menu().mProfile);
    Tap(account->mEditNameBtn);
    Type(Hub().RenamePopUp->mNameInputField, Name);
    Tap(Hub().RenamePopUp->mChangeFreeBtn);

    Tap(account->mRegisterBtn);
    Enter(Hub().PhoneNumberPopUp.get(), Phone);
    Enter(Hub().CodePopUp.get(), LastCode());
    Advance(1);
    OpenTab(Menu().mProfile);
    EXPECT_TRUE(Sees(Name, Hub().ProfilePage));
    EXPECT_TRUE(Sees(Phone, Hub().ProfilePage));

    TakeAnotherDevice();
    settings.showTutorial = true;
    // Launch is used in place of LaunchToMenu, because this start has to stop at the welcome
    // pop-up, where the number and the code are entered before the menu can appear.
    Launch();
    const auto* welcome = Hub().createOrRestoreUserPopUp.get();
    Tap(welcome->oldUserBtn);
    Enter(welcome->phoneNumberInput, Phone);
    Enter(welcome->otpInput, LastCode());
    AwaitMenu();
    EXPECT_EQ(MyId(), player);
    EXPECT_TRUE(Sees(Name, Menu().mHome->home));
}

TEST_F(FirstDay, AFirstStartAndAPhoneRegistrationLeaveNeitherTheUuidNorTheNumberBehind) {
    constexpr auto Phone = "09120000002";
    LaunchToMenu();
    OpenTab(Menu().mProfile);
    Tap(Hub().ProfilePage->mProfile->mRegisterBtn);
    Enter(Hub().PhoneNumberPopUp.get(), Phone);
    Enter(Hub().CodePopUp.get(), LastCode());
    Advance(1);
    OpenTab(Menu().mProfile);
    // Makes sure the registration really took place; otherwise the searches below would find
    // nothing for the wrong reason.
    ASSERT_TRUE(Sees(Phone, Hub().ProfilePage));

    // Keys are searched along with values. A value that is not text is stored as its key with
    // nothing after it, because std::get on the wrong alternative would throw.
    QStringList stored;
    for (const auto& [key, value] : platform.preferences.values)
        stored << key + '=' + (std::holds_alternative<QString>(value) ? std::get<QString>(value) : QString());
    QStringList analytics;
    for (const auto& event : platform.analytics.events) {
        for (const auto& [name, value] : event.parameters)
            analytics << name + '=' + value;
    }
    const std::pair<const char*, QString> places[] = {{"the log", log.Text()},
                                                      {"the support log", ShareLogClass::CreatTextData()},
                                                      {"the preferences", stored.join('\n')},
                                                      {"the analytics", analytics.join('\n')}};
    // A plain substring search, so the uuid or the number is also found inside a longer line, and
    // the message names the place without printing the text.
    for (const auto& [name, text] : places) {
        EXPECT_FALSE(text.contains(Me().uuid)) << "The uuid is in " << name;
        EXPECT_FALSE(text.contains(Phone)) << "The phone number is in " << name;
    }
}

} // namespace

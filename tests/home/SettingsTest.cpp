/*
 * Opens the dialogs reached from the menu by calling Show on the hub's pages, taps their buttons,
 * and reads the outcome from the fake platform: opened addresses, started activities, analytics
 * and preferences. The fixture launches to the menu before each test, so a body starts with the
 * hub ready. Time moves only through Advance, which makes the checks on timers and hiding pages
 * exact. Two tests also steer the network through `wire` and the server's configuration.
 */
#include "foundation/util/BuildSwitcher.h"
#include "home/settings/NetworkConnectionPopUp.h"
#include "home/settings/RateUsPopUp.h"
#include "home/settings/SettingPopUp.h"
#include "home/settings/VPNPopUp.h"
#include "support/game/GameTest.h"

using namespace Player;
using Platform::Activity;

namespace {

class SystemDialogs : public GameTest {
protected:
    void SetUp() override { LaunchToMenu(); }

    // Gives the "Type" of the logged answers in the order they were logged, so a test can compare
    // the whole list and also catch an answer that was reported twice.
    QStringList RateAnswers() const {
        QStringList answers;
        for (const TextMap& answer : platform.analytics.Named("Rate_Us_Feedback_Question_Answered"))
            answers << answer.At("Type");
        return answers;
    }
};

TEST_F(SystemDialogs, TheFifthTapInOneVisitSendsTheLog) {
    auto* page = Hub().mSettingPopUp.get();
    const auto tapVersion = [&](int times) {
        page->Show();
        for (int tap = 0; tap < times; ++tap)
            Tap(page->sendLogBtn);
        Tap(page->backBtn);
        Advance(1);
    };
    // Two visits of four taps make eight in total, yet no log may go out, so the count must not
    // carry over from one visit to the next. Nine taps in one visit pass five once and stay short
    // of ten, so exactly one log is sent.
    tapVersion(4);
    tapVersion(4);
    EXPECT_EQ(wire.Count("/send-log/"), 0);
    tapVersion(9);
    EXPECT_EQ(wire.Count("/send-log/"), 1);
}

TEST_F(SystemDialogs, ASocialLinkThatIsNotConfiguredOpensNothing) {
    // Only the Telegram entry belongs to one of the four buttons tapped below. The other three
    // taps must add nothing to openedUrls, not even an empty address.
    server.SetConfiguration("PROPERTY_SOCIAL_URLS", R"([{"name":"CheckNet","url":"https://ping.test"},
                                                        {"name":"Telegram","url":"https://channel.test"}])");
    Restart();
    AwaitMenu();
    auto* page = Hub().mSettingPopUp.get();
    page->Show();
    for (const Button* link : {page->aparatBtn, page->telegramBtn, page->instaBtn, page->siteBtn})
        Tap(link);
    EXPECT_EQ(platform.device.openedUrls, QStringList{"https://channel.test"});
}

TEST_F(SystemDialogs, RatingLeadsToTheStoreOfTheBuild) {
    // The first two choices start a store activity and the third opens a web address, hence two
    // activities, one URL and three "positive" answers below.
    for (const auto choose :
         {BuildSwitcher::ChangeToBazar, BuildSwitcher::ChangeToMyket, BuildSwitcher::ChangeToGoogle}) {
        choose();
        Hub().RateUsPopUp->Show();
        Tap(Hub().RateUsPopUp->mRateBtn);
        Advance(1);
    }
    PressBack();
    EXPECT_EQ(platform.device.activities,
              (std::vector<Activity>{{"test.bazaar", Activity::ActionEdit, "bazaar://details?id=test.tessaron"},
                                     {"test.myket", Activity::ActionView, "myket://comment?id=test.tessaron"}}));
    EXPECT_EQ(platform.device.openedUrls, QStringList{"https://play.test/tessaron"});
    EXPECT_EQ(RateAnswers(), QStringList(3, "positive"));
    EXPECT_TRUE(platform.preferences.HasKey("Voted"));
}

TEST_F(SystemDialogs, TheBackKeyDeclinesRating) {
    // Show is called directly here, so the flag is raised by hand; otherwise the last check would
    // pass without the back key having cleared anything.
    Hub().isShowingPopUp = true;
    Hub().RateUsPopUp->Show();
    PressBack();
    EXPECT_EQ(RateAnswers(), QStringList{"negative"});
    EXPECT_TRUE(platform.preferences.HasKey("_Rate_Time"));
    EXPECT_FALSE(platform.preferences.HasKey("Voted"));
    EXPECT_FALSE(Hub().isShowingPopUp);
}

TEST_F(SystemDialogs, TheVpnWarningKeepsOneTimerPerShowing) {
    auto* warning = Hub().VPNPopUp.get();
    warning->Show();
    Advance(2);
    Tap(warning->hideBtn);
    Advance(1.5);
    EXPECT_EQ(warning->msg->Alpha(), 1);

    // The second Show comes 5 seconds after the first, and the warning must be fully back rather
    // than on its way out. It must then be gone 3 seconds later, so the repeated call may neither
    // inherit an old hide nor leave the warning up.
    warning->Show();
    Advance(5);
    warning->Show();
    EXPECT_FALSE(warning->IsHiding());
    EXPECT_TRUE(CanSee(warning->msg));
    Advance(3);
    EXPECT_FALSE(warning->IsShowing());
}

TEST_F(SystemDialogs, RetryingKeepsTheSceneOnlyWhenTheLineIsBack) {
    // A QPointer turns null when its object is destroyed, which tells whether the menu scene
    // survived the retry or was replaced.
    const QPointer<QObject> menu = &Menu();
    const auto retry = [] {
        Hub().ShowNoConnection();
        Tap(Hub().NetworkConnectionPopUp->mRetryBtn);
        Advance(1);
    };
    retry();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(CanTap(Menu().mHome->btn));
    EXPECT_EQ(platform.analytics.Named("Network_Error_Msg").at(0).At("Stage"), "Main Game");

    // The rule drops just one ping, so the retry finds the line still down and the old menu has to
    // go.
    wire.Once("/ping").Drop();
    retry();
    EXPECT_FALSE(menu);
}

} // namespace

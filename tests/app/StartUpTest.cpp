#include "accounts/profile/ProfileService.h"
#include "foundation/loading/DataBaseManager.h"
#include "foundation/loading/GameSceneManager.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/LoadingPopUp.h"
#include "home/menu/SplashPage.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "server/config/ConfigManager.h"
#include "support/game/GameTest.h"

#include <QQuickWindow>
#include <QTest>
#include <gmock/gmock.h>

#include <map>

using namespace Player;
using testing::ElementsAre;
using State = DataBaseManager::LoadingState;

namespace {

using StartUp = GameTest;

TEST_F(StartUp, TheFirstScreenDependsOnTheAccountTheTutorialAndTheRegion) {
    const auto firstScreen = [this](int tutorial, const QString& timeZone) -> QString {
        platform.preferences.SetInt("TUTORIAL", tutorial);
        platform.device.timeZoneId = timeZone;
        Restart();
        Advance(0.2);
        // The tutorial is a scene of its own, while the welcome and splash screens are pages of
        // the main scene, so the answer is either a scene name or a page name.
        return Scenes::Get().ActiveName() == "Main" ? Hub().CurrentPage->objectName() : Scenes::Get().ActiveName();
    };
    settings.showTutorial = true;
    EXPECT_EQ(firstScreen(0, "Asia/Tehran"), "CreateOrRestoreUserPopUp");
    // Without an account the player is asked first, and the server hears nothing before the
    // answer.
    EXPECT_EQ(wire.Count(), 0);

    SignIn();
    EXPECT_EQ(firstScreen(0, "Asia/Tehran"), "TUTORIAL");
    // Of the values tried, 1 alone stands for a finished tutorial: 0 and 2 both lead into it,
    // under either name of the Iranian time zone. In another region it is skipped even at 0.
    EXPECT_EQ(firstScreen(2, "Iran Standard Time"), "TUTORIAL");
    EXPECT_EQ(firstScreen(1, "Asia/Tehran"), "SplashPage");
    EXPECT_EQ(firstScreen(0, "Europe/Berlin"), "SplashPage");

    settings.showTutorial = false;
    EXPECT_EQ(firstScreen(0, "Asia/Tehran"), "SplashPage");
}

TEST_F(StartUp, ASlowAccountIsMadeBehindTheBusyOverlay) {
    struct Case {
        bool showTutorial;
        /// What an older install left.
        const char* oldKey;
    };
    for (const Case& each : {Case{false, nullptr}, Case{true, "UUID"}}) {
        SCOPED_TRACE(each.showTutorial);
        settings.showTutorial = each.showTutorial;
        // The second round would otherwise start with the account the first one made.
        platform.protectedStorage.DeleteKey("USER_DATA");
        if (each.oldKey)
            platform.preferences.SetString(each.oldKey, "old");
        platform.preferences.SetInt("TUTORIAL", 1);
        // Three requests are left hanging and the fourth is answered, so at 50 seconds the account
        // is still being made.
        wire.Times(3, "/api/users").Hang();
        Restart();
        Advance(50);
        EXPECT_TRUE(Hub().mLoadingPopUp->IsShowing());
        AwaitMenu();
        EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
    }
}

TEST_F(StartUp, TheMenuComesWithoutThePagesItDoesNotShowAndTheMatchScreenFollows) {
    LaunchToMenu();
    const auto& hub = Hub();
    // The loading chain builds the result page, whose rules it sets up.
    const std::map<QString, const PageSlot*> unseen{{"card", &hub.AchievmentsPopUp.base},
                                                    {"words", &hub.HistoryPopUp.base},
                                                    {"games", &hub.GameHistoryPopUp.base},
                                                    {"avatars", &hub.AvatarsPopUp.base},
                                                    {"level", &hub.LevelUpPopUp.base},
                                                    {"rename", &hub.RenamePopUp.base},
                                                    {"rules", &hub.GameRulesPopUp.base},
                                                    {"news", &hub.NewsPopUp.base},
                                                    {"rate", &hub.RateUsPopUp.base},
                                                    {"season", &hub.EndSeasonPopUp.base},
                                                    {"buy", &hub.BuyItemPopUp.base},
                                                    {"daily", &hub.DailyRewardPopUp.base},
                                                    {"search", &hub.matchMakingPopUp.base},
                                                    {"cool", &hub.CoolWordPopUp.base},
                                                    {"turn", &hub.TurnIndicatorController.base},
                                                    {"video", &hub.videoPopUp.base},
                                                    {"friendly", &hub.FriendlyMatchMakingPopUp.base},
                                                    {"request", &hub.FriendlyRequestPopUp.base},
                                                    {"invite", &hub.FriendlyMatchRequestPopUp.base},
                                                    {"medal", &hub.AchievmentRecievedAnimate.base},
                                                    {"progress", &hub.AchievmentsProgressPopUp.base},
                                                    {"dialogue", &hub.DialogueController.base},
                                                    {"give up", &hub.ChallengeGiveUpPopup.base},
                                                    {"challenge", &hub.ChallengeInfoPopUp.base},
                                                    {"warning", &hub.WarningPopUp.base},
                                                    {"phone", &hub.PhoneNumberPopUp.base},
                                                    {"code", &hub.CodePopUp.base},
                                                    {"welcome", &hub.createOrRestoreUserPopUp.base},
                                                    {"vpn", &hub.VPNPopUp.base},
                                                    {"offline", &hub.NetworkConnectionPopUp.base},
                                                    {"update", &hub.ForceUpdatePopUp.base}};
    // IfBuilt gives null for a page not built yet, so the check itself builds none.
    for (const auto& [name, page] : unseen)
        EXPECT_EQ(page->IfBuilt(), nullptr) << name.toStdString();
    // Too large to build in the frame that finds a match.
    Step();
    // The match screen is built in the frame after the menu has come.
    EXPECT_NE(hub.HudPage.base.IfBuilt(), nullptr);
}

TEST_F(StartUp, ABackKeyBeforeTheMatchScreenIsBuiltAheadLeavesItUnbuilt) {
    const auto pressBack = [] {
        // Heard at once, before any later frame could build the screen ahead.
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&Stage::Get().Window(), &back);
    };
    settings.showTutorial = true;
    Launch();
    ASSERT_TRUE(AdvanceUntil([] { return Hub().createOrRestoreUserPopUp.IsShowing(); }));
    pressBack();
    EXPECT_EQ(Hub().HudPage.base.IfBuilt(), nullptr) << "welcome page";

    SignIn();
    platform.preferences.SetInt("TUTORIAL", 1);
    Restart();
    // This stops as soon as the menu reports itself showing, while it is still coming in and the
    // match screen is not yet built ahead.
    ASSERT_TRUE(AdvanceUntil([] { return Hub().mainMenuPage.IsShowing(); }));
    pressBack();
    EXPECT_EQ(Hub().HudPage.base.IfBuilt(), nullptr) << "menu coming in";
}

TEST_F(StartUp, PreparesTheDeviceAndGoesOnWithoutThePermission) {
    platform.device.permissionAnswer = Platform::PermissionAnswer::Denied;
    LaunchToMenu();
    EXPECT_TRUE(platform.device.keptAwake);
    EXPECT_EQ(platform.device.targetFrameRate, 60);
    EXPECT_TRUE(platform.analytics.secondKitInitialized);
    // The refusal is logged, and having reached the menu shows that the load does not depend on a
    // grant.
    EXPECT_TRUE(log.Contains("android.permission.POST_NOTIFICATIONS PermissionCallbacks_PermissionDenied"));
}

TEST_F(StartUp, AFullLoadPublishesItsStatesAndReportsThePlayer) {
    SignIn();
    Me().xp = 42;
    Launch();
    auto* loader = DataBaseManager::Instance();
    std::vector<State> states;
    std::optional<State> whenFinished;
    // The listeners are added after Launch and still hear Start, so Launch must return before the
    // loader announces its first state.
    loader->onChangeState.Add(&scope, [&] {
        // League is left out, so the order checked below is that of the remaining states.
        if (loader->state != State::League)
            states.push_back(loader->state);
    });
    loader->onFinished.Add(&scope, [&] { whenFinished = loader->state; });
    AwaitMenu();

    EXPECT_THAT(states, ElementsAre(State::Start, State::Login, State::CheckVersion, State::End));
    // onFinished is raised before the End state, so its listeners must not rely on End being set.
    EXPECT_LT(whenFinished.value(), State::End);
    EXPECT_THAT(platform.analytics.Named("Load_Player"), ElementsAre(TextMap{{"Xp", "42"},
                                                                             {"Current_Avatar", "AVATAR_1"},
                                                                             {"Friends_Count", "0"},
                                                                             {"Inventory_SnapShot", "N/A"},
                                                                             {"Stat_SnapShot", "N/A"}}));
    EXPECT_EQ(platform.analytics.Named("Loading_Begin").size(), 1U);
    EXPECT_EQ(platform.analytics.Named("Loading_Finish").size(), 1U);
    EXPECT_EQ(platform.audio.TimesHeard("Intru"), 1);
    EXPECT_EQ(platform.audio.TimesHeard("menu"), 0);
    // The intro sound has the first moment of the menu to itself; the menu music follows within
    // two seconds.
    Advance(2);
    EXPECT_EQ(platform.audio.TimesHeard("menu"), 1);
}

TEST_F(StartUp, EachKindOfFailureEndsInItsOwnDialog) {
    struct Case {
        const char* route;
        int status;
        const char* logLine;
        const char* dialog;
    };
    for (const Case& failure : {
             // The reply picks the branch: 500 on the token route gives a warning, 404 a client
             // error, 503 a server error, and the last case has status 200 with a body that is not
             // JSON, which ends in the general Exception branch.
             Case{"/oauth", 500, "Warning", "ERROR_COMMON_SERVICE_UNAVAILABLE"},
             Case{"/api/user/info", 404, "GameLogin HttpClientErrorException : ", "ERROR_COMMON_CONNECTION"},
             Case{"/season-info", 503, "GameLogin RestClientException : ", "ERROR_COMMON_SERVICE_UNAVAILABLE"},
             Case{"/api/products", 200, "GameLogin Exception : ", "ERROR_COMMON_CONNECTION"},
         }) {
        SCOPED_TRACE(failure.route);
        // An Always rule would otherwise go on failing the previous case's route.
        wire.ClearRules();
        wire.Always(failure.route).Reply(failure.status, "<html>");
        log.Clear();
        Restart();
        Advance(8);
        EXPECT_TRUE(log.Contains(failure.logLine));
        EXPECT_TRUE(SeesKey(failure.dialog));
        EXPECT_FALSE(Menu().IsShowing());
    }
}

TEST_F(StartUp, ASlowLoadRotatesHintsAndHoldsTheBarBelowTheEnd) {
    wire.Times(2, "/api/products").Delay(15);
    Launch();
    const auto* splash = Hub().SplashPage.get();
    Advance(2);
    QSet<QString> shown;
    // Sampling ends 26 seconds after the launch, with the load still held up, so the bar has to
    // stand at 99 percent. It shows 100 once the menu has come.
    for (int seconds = 0; seconds < 24; ++seconds) {
        Advance(1);
        shown << splash->mHintTxt->GetText();
    }
    EXPECT_GT(shown.size(), 1);
    // Configured hints with a type other than 0 must not turn up on this screen.
    for (const auto& hint : Tessaron::Server::ConfigManager::Instance()->SplashHints)
        EXPECT_TRUE(hint.type == 0 || !shown.contains(hint.text)) << hint.text;
    EXPECT_EQ(splash->mNumberTxt->GetText(), Helpers::StringHelper::PercentFormat(99));

    AwaitMenu();
    EXPECT_EQ(splash->mNumberTxt->GetText(), Helpers::StringHelper::PercentFormat(100));
}

TEST_F(StartUp, TheProgramShowsTheMainScenesFirstPictureWhileThatSceneIsReadied) {
    QImage built;
    LaunchAsTheProgram();
    Scenes::Get().onLoaded.Add(&scope, [&] { built = Picture("MainSceneBuilt"); });
    EXPECT_EQ(Scenes::Get().ActiveName(), "StandIn");
    const QImage standIn = Picture("StandIn");

    // The main scene is readied on the QML loader's thread, whose word comes as an event.
    EXPECT_TRUE(QTest::qWaitFor([] {
        // qWaitFor lets real events through, and Step moves the game's own frames in between.
        Step();
        return Scenes::Get().ActiveName() == "Main";
    }));
    EXPECT_EQ(built, standIn);
    AwaitMenu();
}

TEST_F(StartUp, OnlyALongAbsenceReloadsTheScene) {
    LaunchToMenu();
    int loads = 0;
    Scenes::Get().onLoaded.Add(&scope, [&] { ++loads; });
    const auto reloadsAfter = [&](int seconds) {
        platform.device.OnFocusChanged.Raise(false);
        platform.clock.Jump(seconds);
        platform.device.OnFocusChanged.Raise(true);
        Step();
        // Exactly one reload counts as yes, and the counter is back at 0 for the next question.
        return std::exchange(loads, 0) == 1;
    };

    // Focus gained without having been lost is no absence, however far the clock has moved. A
    // reload caused by it would show up in the next call's count.
    platform.clock.Jump(1000);
    platform.device.OnFocusChanged.Raise(true);
    EXPECT_FALSE(reloadsAfter(90));
    // ChangeTimer(true) lets one longer absence pass: 200 seconds bring no reload, and after that
    // 91 is enough again, one second over the usual 90.
    GameSceneManager::Instance()->ChangeTimer(true);
    EXPECT_FALSE(reloadsAfter(200));

    Me().coins = 777;
    EXPECT_TRUE(reloadsAfter(91));
    AwaitMenu();
    // The reload fetches the account again, so the coins changed on the server arrive.
    EXPECT_EQ(Tessaron::Service::Profile::ProfileService::Instance()->GetCoins(), 777);
}

} // namespace

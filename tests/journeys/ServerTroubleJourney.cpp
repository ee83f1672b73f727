/*
 * Starts and runs the app against a server that is outdated for it, updating, refusing its tokens
 * or out of reach. Each test sets the trouble on the simulated server or the wire, checks what the
 * player is shown, then removes the trouble and expects the menu to work again. Waiting for a
 * message goes through Meets, because the pages appear only as simulated time passes.
 */
#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "home/settings/ForceUpdatePopUp.h"
#include "shop/web/WebViewPopUp.h"
#include "support/game/GameTest.h"

using namespace Player;
using Tessaron::Service::Profile::ProfileService;

namespace {

class ServerTrouble : public GameTest {
protected:
    // There may be no current page while the app starts, so that is checked on each try. Only
    // texts on the current page count.
    static bool Meets(const QString& key) {
        return AdvanceUntil([&] { return Hub().CurrentPage && SeesKey(key, Hub().CurrentPage); });
    }
};

TEST_F(ServerTrouble, AnOutdatedAppLeadsToTheStoreOrToSupportButNeverToTheMenu) {
    server.SetConfiguration("version", "2.0.0");
    Launch();
    TapKey("TITLE_UPDATE_NOW");
    EXPECT_EQ(platform.device.openedUrls, QStringList{settings.store.bazaarLink});

    TapKey("TITLE_COMMON_CONTACT_SUPPORT");
    EXPECT_TRUE(platform.webViews.Current()->url.startsWith(settings.urls.goftinoAddress));
    Tap(Hub().WebViewPopUp->mCloseBtn);
    Advance(25);
    EXPECT_TRUE(server.LastSupportLog().contains(QString("User ID : %1").arg(MyId())));
    EXPECT_TRUE(CanTap(Hub().ForceUpdatePopUp->mYesBtn));
    EXPECT_FALSE(Menu().IsShowing());
    // No request for the products means that the loading behind the menu has not even begun.
    EXPECT_EQ(wire.Count("/api/products"), 0);

    // A version equal to the demanded one is enough to get in.
    platform.device.appVersion = "2.0.0";
    Restart();
    AwaitMenu();
}

TEST_F(ServerTrouble, AnUpdatingServerSendsThePlayerAwayUntilItIsDone) {
    LaunchToMenu();
    server.SetConfiguration("updating", "1");
    Restart();
    ASSERT_TRUE(Meets("ERROR_COMMON_SERVER_IS_UPDATING"));
    TapKey("TITLE_COMMON_OK");
    EXPECT_TRUE(platform.device.quitRequested);

    server.SetConfiguration("updating", "0");
    Restart();
    AwaitMenu();
}

TEST_F(ServerTrouble, ExpiredTokensAreRenewedUnnoticed) {
    LaunchToMenu();
    const int player = MyId();
    // The first round leaves the refresh token valid and the second expires it as well. The player
    // must stay the same, so a new account would fail the test.
    for (const bool refreshTokenToo : {false, true}) {
        server.ExpireTokens(refreshTokenToo);
        Restart();
        AwaitMenu();
        EXPECT_EQ(ProfileService::Instance()->UserId(), player);

        // This time the tokens expire while the app runs, so an ordinary request meets the refusal
        // and not the start.
        server.ExpireTokens();
        bool answered = false;
        Profile::Instance()->GetMedalsFromServer(scope.Guard([&] { answered = true; }));
        EXPECT_TRUE(AdvanceUntil([&] { return answered; }));
        // Leaves time for an error pop-up that comes late.
        Advance(10);
        EXPECT_FALSE(Hub().popUp->IsShowing());
    }
}

TEST_F(ServerTrouble, WithTheServerDownEveryStartEndsInARetryThatWorksOnceItIsBack) {
    for (const char* start : {"without an account", "with one"}) {
        SCOPED_TRACE(start);
        // Nothing was launched before the first round, so it starts without an account. The second
        // starts with the one that the first round made.
        wire.GoOffline();
        Restart();
        ASSERT_TRUE(Meets("ERROR_COMMON_CONNECTION"));
        TapKey("TITLE_COMMON_RETRY");
        // Lets the tap take effect first, or the wait below could be met by the message that is
        // still on screen.
        Step();
        ASSERT_TRUE(Meets("ERROR_COMMON_CONNECTION"));

        wire.GoOnline();
        TapKey("TITLE_COMMON_RETRY");
        AwaitMenu();
    }
    // The failed starts and retries must not have left further accounts on the server.
    EXPECT_EQ(server.PlayerIds(), std::vector{MyId()});
}

TEST_F(ServerTrouble, ALineThatDropsOnTheMenuIsNoticedAndRecovers) {
    LaunchToMenu();
    wire.GoOffline();
    // The lost line shows only once something is asked of the server, so this sends a request.
    Profile::Instance()->GetMedalsFromServer();
    ASSERT_TRUE(Meets("MESSAGE_OFFLINE"));

    wire.GoOnline();
    TapKey("TITLE_COMMON_RETRY");
    Advance(10);
    EXPECT_TRUE(CanTap(Menu().mShop->btn));
}

} // namespace

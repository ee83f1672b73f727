/*
 * Plays the challenge feature from the locked button to the claimed prize, with the game on one
 * side and a fake web view in place of the challenge site on the other. Messages posted by the
 * page drive the app, while Subscribe and OnSite act as the site does. The app is expected to show
 * the new state after CloseSite, so changes made on the site are checked only then. The long test
 * is one chain in which each stage depends on the counter and coins left by the one before.
 */
#include "accounts/profile/ProfileService.h"
#include "challenges/popups/ChallengeGiveUpPopup.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/tab/HomePage.h"
#include "support/game/ChallengeGameTest.h"

using namespace Player;
using Helpers::StringHelper::FractionFormat;
using Tessaron::Service::Profile::ProfileService;
using Tessaron::UI::HomePage;

namespace {

class ChallengeJourney : public ChallengeGameTest {
protected:
    /// Taps a button that opens the site, lets the page load, and gives its address.
    QString OpenSiteWith(const Button* button) {
        Tap(button);
        FakeWebView* page = platform.webViews.Current();
        // The page has to finish loading and also post its own LoadingComplete; a test that wants
        // a failed load raises OnError instead and does not come through here.
        page->FinishLoad();
        page->PostMessage(R"({"key":"LoadingComplete"})");
        return page->url;
    }

    // Closes the page from the inside, as the site's own close button would, and gives the app a
    // second to react before the panel is read.
    void CloseSite() {
        platform.webViews.Current()->PostMessage(R"({"key":"close"})");
        Advance(1);
    }

    static QString Counter() { return Panel().challengeDynamicProgress->counterTxt->GetText(); }
    static QString TimeLeft() { return Panel().challengeFinishDateTimer->timerTxt->GetText(); }
};

TEST_F(ChallengeJourney, BelowTheUnlockLevelThePlayerSeesTheLock) {
    LaunchToMenu();
    EXPECT_TRUE(CanSee(Panel().challengeLockIcon));
    Tap(Panel().challengeButton);
    Advance(0.5);
    EXPECT_TRUE(Sees(Localize("ERROR_CHALLENGE_INSUFFICIENT_LEVEL", {{"Level", "2"}})));
    EXPECT_FALSE(platform.webViews.Current());
}

TEST_F(ChallengeJourney, APageThatFailsToLoadDoesNotTrapThePlayer) {
    LaunchUnlocked();
    Tap(Panel().challengeButton);
    EXPECT_TRUE(Hub().mLoadingPopUp->IsShowing());
    platform.webViews.Current()->OnError.Raise("no route to host");
    Advance(0.5);
    EXPECT_FALSE(platform.webViews.Current()->visible);
    EXPECT_TRUE(SeesKey("ERROR_COMMON_GENERAL"));
    EXPECT_TRUE(CanTap(Panel().challengeButton));
}

TEST_F(ChallengeJourney, SubscribeFailReviveFinishAndClaim) {
    // Two hours before the end, so that the countdown shows its minutes.
    wire.Always("/api/challenges").Edit([](Json& list) {
        // The rule sees each answer whose path matches, and not all of them need be lists, so
        // anything else passes through unchanged.
        if (!list.IsArray())
            return;
        Json::List challenges = list.Items();
        // The duration is in seconds: 2 * 3600 = 7200. The items are edited in a copy, which is
        // why the list is built anew afterwards.
        for (Json& challenge : challenges)
            challenge.Set("finishDateDuration", 2 * 3600);
        list = Json::Array(challenges);
    });
    LaunchUnlocked();
    EXPECT_EQ(OpenSiteWith(Panel().challengeButton), server.ClientRoots().webview);
    Subscribe();
    CloseSite();
    EXPECT_TRUE(CanSee(Panel().challengePanel));
    // Kept as text so that the later comparison shows the countdown moved on while matches were
    // played.
    const QString before = TimeLeft();
    EXPECT_FALSE(before.isEmpty());
    Book(true);
    EXPECT_EQ(Counter(), FractionFormat(1, 2));

    StartMatch();
    GiveUpMatch();
    LeaveResult();
    AwaitThat("the failure mark", [] { return CanSee(Panel().challengeDynamicProgress->failureMarker); });

    // Taken after the lost match and before the revive, so that the difference below is the price
    // of the revive alone: 50 coins.
    const int coins = Me().coins;
    Tap(HomePage::Instance()->mstartBtn);
    AwaitThat("the revive offer", [] { return Hub().ChallengeGiveUpPopup.IsShowing(); });
    Tap(Hub().ChallengeGiveUpPopup->view->reviveBtn->btn);
    AwaitMatch();
    EXPECT_EQ(ProfileService::Instance()->GetCoins(), coins - 50);
    // The first stage needs two wins. One was booked earlier and this is the second, so the
    // counter passes to the next stage and starts again at 0 of 2.
    WinMatch();
    LeaveResult();
    AwaitThat("the second stage", [] { return Counter() == FractionFormat(0, 2); });
    EXPECT_NE(TimeLeft(), before) << "the countdown runs on through the matches";

    Book(true);
    Book(true);
    EXPECT_EQ(OpenSiteWith(Panel().challengeClaimButton), server.ClientRoots().webview + "challenge-stats/1");
    // Finishing the last stage does not hand out the avatar. It is owned only after the claim has
    // been made on the site and the page has closed, which is when the app's coins must match the
    // server's again.
    EXPECT_FALSE(AvatarsRefrence::Instance()->GetAvatarItem("AVATAR_23")->bought);
    OnSite("PATCH", "/claim");
    CloseSite();
    EXPECT_TRUE(AvatarsRefrence::Instance()->GetAvatarItem("AVATAR_23")->bought);
    EXPECT_EQ(ProfileService::Instance()->GetCoins(), Me().coins);
    EXPECT_FALSE(CanSee(Panel().claimPanel));
}

} // namespace

/*
 * Plays the challenge pop-ups by taps on a virtual clock and checks that the screen, the
 * subscription the app holds and the player's coins end up as the service booked them. A test
 * launches the app, gets a subscription, books results until the wanted pop-up can be opened, and
 * then taps in it. Answers are bent through the wire by route, and a rule has to be in place
 * before the call it is meant for.
 */
#include "accounts/profile/ProfileService.h"
#include "challenges/ChallengeManager.h"
#include "foundation/text/Localize.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "support/game/ChallengeGameTest.h"

using namespace Player;
using Tessaron::Challenge::ChallengeManager;
using Status = Tessaron::Server::ChallengeSubscriptionStatus;

namespace {

class ChallengePopUpsTest : public ChallengeGameTest {
protected:
    // Needs a subscription: value() throws when the manager holds none.
    static Status Held() { return ChallengeManager::Instance()->GetSubscriptionData().value().status; }

    /// The service books the call, and its answer never comes.
    void TapAndLoseTheAnswer(const Button* button, const QString& route) {
        wire.Once(route).DelayAnswer(3600);
        Tap(button);
        // The two steps bracket the deadline: the call still loads 19 s after the tap and is given
        // up by 20.5 s, long before the delayed answer is due.
        Advance(19);
        EXPECT_TRUE(Hub().mLoadingPopUp->IsShowing()) << route;
        Advance(1.5);
        EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing()) << route;
        EXPECT_TRUE(SeesKey("ERROR_CHALLENGE_TRY_LATER")) << route;
    }

    static int ShownCoins() { return Tessaron::Service::Profile::ProfileService::Instance()->GetCoins(); }
};

TEST_F(ChallengePopUpsTest, RegisterRetryAndClaimWorkWithoutTheSite) {
    LaunchUnlocked();
    Tap(OpenPopUp("ChallengeUnregisteredPopup").view->registerBtn);
    Advance(5);
    Book(false);
    auto& failed = OpenPopUp("ChallengeFailedPopup");
    Tap(failed.view->retryBtn->btn);
    Advance(5);
    EXPECT_EQ(Held(), Status::IN_PROGRESS);
    EXPECT_FALSE(failed.IsShowing());

    // Booking goes on until the status moves, so the test does not depend on how many wins the
    // challenge asks for.
    while (Held() == Status::IN_PROGRESS)
        Book(true);
    Tap(OpenPopUp("ChallengeCompletedPopup").view->claimBtn);
    Advance(1);
    EXPECT_EQ(Held(), Status::CLAIMED);
    for (const char* event : {"cs_register_btn_clicked", "cs_retry_btn_clicked", "cs_claim_btn_clicked"})
        EXPECT_EQ(platform.analytics.Named(event).size(), 1) << event;
}

TEST_F(ChallengePopUpsTest, ACallWhoseAnswerIsLostEndsAtTheDeadlineAndThenShowsWhatTheServiceBooked) {
    LaunchUnlocked();
    Subscribe();
    Book(false);
    // Taken after the booked loss and before the tap, so the difference checked below is the
    // revive's price alone.
    const int coins = Me().coins;
    auto& failed = OpenPopUp("ChallengeFailedPopup");
    TapAndLoseTheAnswer(failed.view->reviveBtn->btn, "/revive");
    AwaitThat("the revive that was booked", [] { return Held() == Status::IN_PROGRESS; });
    Advance(1);
    EXPECT_FALSE(failed.IsShowing());
    EXPECT_EQ(Me().coins, coins - 50);
    // The status and the profile's coins may catch up at different moments, so each has a wait of
    // its own.
    AwaitThat("the coins after the revive", [&] { return ShownCoins() == Me().coins; });

    while (Held() == Status::IN_PROGRESS)
        Book(true);
    TapAndLoseTheAnswer(OpenPopUp("ChallengeCompletedPopup").view->claimBtn, "/claim");
    AwaitThat("the claim that was booked", [] { return Held() == Status::CLAIMED; });
    EXPECT_TRUE(AvatarsRefrence::Instance()->GetAvatarItem("AVATAR_23")->bought);
    EXPECT_FALSE(CanSee(Panel().claimPanel));
    AwaitThat("the coins of the rewards", [&] { return ShownCoins() == Me().coins; });
    // A lost answer is made good by reading the state again; sending the call twice could spend or
    // grant twice.
    EXPECT_EQ(wire.Count("/revive"), 1);
    EXPECT_EQ(wire.Count("/claim"), 1);
}

TEST_F(ChallengePopUpsTest, EachRefusedReviveHasItsMessageAndFreesTheScreen) {
    LaunchUnlocked();
    Subscribe();
    Book(false);
    // One button serves every round, so a refusal must leave this pop-up open and within reach.
    const Button* revive = OpenPopUp("ChallengeFailedPopup").view->reviveBtn->btn;

    const std::pair<QString, QString> cases[] = {
        {"max revive count exceeded", Localize("ERROR_GAME_SHIELD_LIMIT_EXCEEDED", {{"Count", "3"}})},
        {"cannot revive a challenge which is closed", "درخواست غیر مجاز"},
        {"Time to subscribe is over", "بعدا تلاش کن!"},
        {"", Localize("ERROR_COMMON_GENERAL")}};
    for (const auto& [detail, shown] : cases) {
        wire.Once("/revive").Reply(409, Json::Object({{"detail", detail}}).Dump());
        Tap(revive);
        Advance(0.5);
        EXPECT_TRUE(Sees(shown)) << detail;
        Advance(2.5);
    }
}

TEST_F(ChallengePopUpsTest, AnEmptyPriceListShowsZeroAndThePopUpEndsWithTheChallenge) {
    // Applies to every fetch of the list, and has to be set before the launch, which may already
    // fetch it.
    wire.Always("/api/challenges").Edit([](Json& list) {
        Json challenge = list.Items().front();
        challenge.Set("reviveCost", Json::Array());
        challenge.Set("finishDateDuration", 30);
        list = Json::Array({challenge});
    });
    LaunchUnlocked();
    Subscribe();
    Book(false);
    auto& page = OpenPopUp("ChallengeFailedPopup");
    EXPECT_EQ(page.view->reviveBtn->txt->GetText(), "0");

    // Drops the fetches made so far, so the count below covers only what the challenge's end sets
    // off.
    wire.ClearRequests();
    Advance(30);
    EXPECT_FALSE(page.IsShowing());
    EXPECT_EQ(wire.Count("/api/challenges"), 1);
}

} // namespace

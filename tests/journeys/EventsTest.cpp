/*
 * Puts events into the server's queue and follows them through polling, the page or state they
 * lead to, and their acknowledgement. Deliver is the common path: it expects a single open event,
 * lets the test look at the page that opens, and waits until the server's queue is empty. Events
 * that open nothing go through it without a callback, since they have to be acknowledged all the
 * same. Because Deliver insists on one event, a test must finish with one before pushing the next.
 */
#include "devserver/stage/Stage.h"
#include "home/news/NewsPopUp.h"
#include "home/tab/HomePage.h"
#include "shop/rewards/LevelUpPopUp.h"
#include "support/game/GameTest.h"

using DevServer::EventType;
using namespace Tessaron::UI;

namespace {

/// Between them these tests bring every type of event from the server to its receiver.
class EventsJourney : public GameTest {
protected:
    void SetUp() override {
        SignIn();
        Me().cups = 90;
        LaunchToMenu();
    }

    /// Lets the next poll fetch the one open event, and the poll after that acknowledge it. Whatever opens in between
    /// is for `receive` to check and close.
    void Deliver(EventType type, const Action& receive = {}) {
        SCOPED_TRACE(static_cast<int>(type));
        // A second event in the queue would make it unclear which one was acknowledged. A failed
        // assertion here leaves only this helper, not the calling test.
        ASSERT_EQ(Me().events.size(), 1U);
        // A copy, because the queue is empty by the time the id is compared.
        const DevServer::Event event = Me().events.front();
        ASSERT_EQ(event.type, type);
        if (receive)
            receive();
        ASSERT_TRUE(AdvanceUntil([&] { return Me().events.empty(); }));
        // Public events are acknowledged in a list of their own, so the id is looked for under the
        // key that fits the event. It must be there exactly once.
        const Json acknowledged = wire.LastBody("/user/events")[event.isPublic ? "publicEventIds" : "ids"];
        EXPECT_EQ(std::ranges::count(acknowledged.Items(), Json(event.id)), 1);
    }

    // Throws where the other helpers assert: an ASSERT would return from this function only, and
    // the caller would go on to tap a page that is not there. The extra half second gives the page
    // time to settle before it is used.
    static void AwaitPage(const PageManager* page) {
        if (!AdvanceUntil([&] { return page->IsShowing(); }))
            throw std::runtime_error(page->objectName().toStdString() + " did not open");
        Advance(0.5);
    }

    DevServer::Stage& stage = server.Backstage();
};

TEST_F(EventsJourney, AnnouncementLevelUpAndMedal) {
    server.PushEvent(MyId(), EventType::Announcement, R"({"title": "خبر", "message": "سلام"})", true);
    Deliver(EventType::Announcement, [] {
        AwaitPage(Hub().NewsPopUp.base);
        Player::Tap(Hub().NewsPopUp->mOkBtn);
    });

    server.PushEvent(MyId(), EventType::LevelUp);
    Deliver(EventType::LevelUp, [] {
        AwaitPage(Hub().LevelUpPopUp.base);
        Advance(1.5);
        Player::Tap(Hub().LevelUpPopUp->mClaimBtn);
    });
    // The tap on the claim button has to reach the server as well, where no level-up may be left
    // open.
    EXPECT_TRUE(Me().claims.openLevelUps.empty());

    server.PushEvent(MyId(), EventType::Medal, R"({"medalType": 2, "newLevel": 1})");
    Deliver(EventType::Medal, [] {
        AwaitPage(Hub().AchievmentRecievedAnimate.base);
        Player::TapKey("TITLE_UI_CLAIM_MEDAL");
    });
    EXPECT_TRUE(Player::CanSee(HomePage::Instance()->mAchievmentNotif.front()));
}

TEST_F(EventsJourney, Refusals) {
    server.PushEvent(MyId(), EventType::FriendRequestRejection);
    Deliver(EventType::FriendRequestRejection);
    EXPECT_EQ(platform.analytics.Named("Friend_Request_Rejected"), (std::vector<TextMap>{{{"Friends_Count", "0"}}}));

    server.PushEvent(MyId(), EventType::FriendlyMatchRejection);
    Deliver(EventType::FriendlyMatchRejection);

    // Nobody is waiting for this match any more.
    server.PushEvent(MyId(), EventType::FriendlyMatchConfirmation, R"({"gameId": 77})");
    Deliver(EventType::FriendlyMatchConfirmation);
    // No match was being waited for, so the confirmation must not fetch a board.
    // InvitationAndAcceptedInvitation sends the same confirmation with the waiting page open and
    // expects one fetch.
    EXPECT_EQ(wire.Count("/fetch_board"), 0);
}

TEST_F(EventsJourney, FriendRequestAndAcceptance) {
    DevServer::ScriptedPlayer other = stage.AddPlayer();
    other.RequestFriendship(MyId());
    Deliver(EventType::FriendRequest, [] {
        AwaitPage(Hub().FriendlyRequestPopUp.base);
        EXPECT_TRUE(Player::SeesKey("MESSAGE_FRIENDS_NEW_REQUEST"));
    });

    const Json acceptance = Json::Object({{"message", "دوست شدیم"}, {"friendId", QString::number(other.Id())}});
    // Both events use the same pop-up, and AwaitPage is satisfied at once by one that is still up,
    // so time has to pass between them.
    Advance(6);
    server.PushEvent(MyId(), EventType::FriendRequestConfirmation, acceptance.Dump().toUtf8());
    Deliver(EventType::FriendRequestConfirmation, [] {
        AwaitPage(Hub().FriendlyRequestPopUp.base);
        EXPECT_TRUE(Player::Sees("دوست شدیم"));
    });
    EXPECT_EQ(platform.analytics.Named("Friend_Request_Accepted").size(), 1U);
}

TEST_F(EventsJourney, InvitationAndAcceptedInvitation) {
    DevServer::ScriptedPlayer other = stage.AddPlayer("سهراب");
    stage.MakeFriends(MyId(), other.Id());
    other.Invite(MyId());
    Deliver(EventType::FriendlyMatchRequest, [] {
        AwaitPage(Hub().FriendlyMatchRequestPopUp.base);
        EXPECT_TRUE(Player::Sees("سهراب", Hub().FriendlyMatchRequestPopUp.base));
        Hub().FriendlyMatchRequestPopUp.base->Hide();
    });

    // One that names no player could not be accepted: it is acknowledged and not offered.
    const int lookUps = wire.Count("/api/user/info");
    // The first payload has no friendId and the second has one that is not a number. Neither may
    // open the invitation, and the count of account requests taken before the loop must not grow
    // either.
    for (const char* data : {R"({"message": "بازی؟"})", R"({"message": "بازی؟", "friendId": "x"})"}) {
        server.PushEvent(MyId(), EventType::FriendlyMatchRequest, data);
        Deliver(EventType::FriendlyMatchRequest);
        EXPECT_FALSE(Hub().FriendlyMatchRequestPopUp.IsShowing()) << data;
    }
    EXPECT_EQ(wire.Count("/api/user/info"), lookUps);

    // Opening this page puts the player in the state of waiting for a friend's match, on which
    // both the dropped invitation and the accepted one below depend.
    Hub().FriendlyMatchMakingPopUp.base->Show();
    // A second invitation while this one waits is acknowledged and dropped.
    DevServer::ScriptedPlayer third = stage.AddPlayer();
    stage.MakeFriends(MyId(), third.Id());
    third.Invite(MyId());
    Deliver(EventType::FriendlyMatchRequest);
    EXPECT_FALSE(Hub().FriendlyMatchRequestPopUp.IsShowing());

    // Game 77 exists only in the event. The board request is left hanging so that the test can
    // count it without a match having to start.
    wire.Always("/fetch_board").Hang();
    server.PushEvent(MyId(), EventType::FriendlyMatchConfirmation, R"({"gameId": 77})");
    Deliver(EventType::FriendlyMatchConfirmation);
    EXPECT_EQ(wire.Count("/run/77/fetch_board"), 1);
}

TEST_F(EventsJourney, EndOfSeason) {
    stage.EndSeason();
    Deliver(EventType::EndSeason, [this] {
        AwaitPage(Hub().EndSeasonPopUp.base);
        EXPECT_TRUE(Player::Sees(Me().name, Hub().EndSeasonPopUp.base));
        // The page is closed from within the callback, before Deliver waits for the
        // acknowledgement.
        Player::Tap(Hub().EndSeasonPopUp.base->backBtn);
    });
}

TEST_F(EventsJourney, ChallengeProgress) {
    server.PushEvent(MyId(), EventType::ChallengeSubscription,
                     R"({"id": 4321, "challengeId": 1, "status": "IN_PROGRESS", "checkpoints": []})");
    // Nothing opens for this event. Its effect is the stored subscription, recognised by the id
    // 4321 from the payload.
    Deliver(EventType::ChallengeSubscription);
    EXPECT_TRUE(platform.preferences.GetString("ChallengeSubscriptionKey").contains("4321"));
}

} // namespace

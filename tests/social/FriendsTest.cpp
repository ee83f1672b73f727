/*
 * Plays through the friends page, friendly invitations and the game history, with a scripted
 * second player and a server whose replies can be altered. Friendships are set up on the server
 * first and the page is opened afterwards, so that the rows to tap are there. Invitations then run
 * through the waiting pop-up to a match, a refusal, a cancel or the timer, while the tests count
 * the requests sent. Time moves only when a test advances it, so the waits in seconds are part of
 * what is checked. Player ids, which may come as numbers or text, are tested on their own and
 * again through these screens.
 */
#include "foundation/text/Localize.h"
#include "home/menu/MainMenuPage.h"
#include "social/friendly/FriendlyMatchMakingPopUp.h"
#include "social/friendly/FriendlyMatchRequestPopUp.h"
#include "social/friends/FriendActions.h"
#include "social/friends/FriendRequestItemController.h"
#include "social/friends/FriendsItemController.h"
#include "social/friends/FriendsPage.h"
#include "social/friends/FriendsService.h"
#include "social/history/GameHistoryPopUp.h"
#include "support/game/MatchGameTest.h"

using namespace Player;
using namespace Tessaron::UI;
using Tessaron::Server::FriendsService;

namespace {

class FriendsTest : public MatchGameTest {
protected:
    void SetUp() override { LaunchToMenu(); }

    static FriendsPage& Page() { return *FriendsPage::Instance(); }

    // The wait gives the tab time to open and its list time to load before any row is tapped.
    static void OpenFriends() {
        OpenTab(Menu().mFriends);
        Advance(3);
    }

    // Leaves the friends list open, which Invite needs, and returns the other player so that the
    // test can act for them.
    DevServer::ScriptedPlayer Befriend() {
        auto other = Backstage().AddPlayer();
        Backstage().MakeFriends(MyId(), other.Id());
        OpenFriends();
        return other;
    }

    void OpenInboxWithARequest() {
        Backstage().AddPlayer().RequestFriendship(MyId());
        Advance(10);
        OpenFriends();
        Tap(Page().mMyRequests->btn);
        Advance(2);
    }

    // Taps the first friend's row, so the list must be showing and have at least one friend in it.
    static void Invite() { Tap(Seen<FriendsItemController>().at(0)->mPlayBtn); }

    static FriendlyMatchMakingPopUp& Waiting() { return *Hub().FriendlyMatchMakingPopUp.get(); }

    /// Every attempt of the invitation is booked by the server, and no answer comes back.
    void InviteAndLoseTheAnswer() {
        wire.Always("/run/friendly/request").DropAnswer();
        // The newer rule counts first, and the cancel's address begins with the invitation's.
        wire.Always("/request/cancel");
        Invite();
        AwaitThat("the wait", [] { return CanTap(Waiting().mCancellBtn); });
        // Past the connection test that follows a lost answer.
        Advance(16);
        EXPECT_FALSE(Hub().popUp->IsShowing()) << "a dialog would hold the events feed back";
        EXPECT_TRUE(CanTap(Waiting().mCancellBtn));
    }

    // The time after the checks keeps this message apart from the next one, which matters where
    // two cases in a row expect the same key.
    static void ExpectMessage(const QString& key) {
        Advance(0.5);
        EXPECT_TRUE(SeesKey(key)) << key;
        EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing()) << key;
        Advance(2.5);
    }
};

using PlayerIds = LoopTest;

TEST_F(PlayerIds, AreWholeNumbersOfAsciiDigitsWithinThirtyTwoBits) {
    // Leading zeros count for nothing. Other digits are no server's ids: a typed search maps them before it asks.
    const std::pair<Json, int> accepted[] = {{Json(12), 12},
                                             {Json("12"), 12},
                                             {Json("0012"), 12},
                                             {Json(2147483647), 2147483647},
                                             {Json("2147483647"), 2147483647}};
    // The largest accepted id is 2147483647, the top of a signed 32-bit number, whether it comes
    // as a number or as text.
    for (const auto& [id, number] : accepted)
        EXPECT_EQ(FriendActions::PlayerIdOf(id), number) << id.Dump().toStdString();

    // Zero is refused in every spelling, and so is 2147483648, one above the limit. The text of
    // twenty nines would not fit 64 bits either. Numbers written with a fraction or an exponent
    // are refused even when their value is whole, as 12.0 and 1e1 are.
    const Json refused[] = {Json("1e1"),
                            Json(" 12"),
                            Json("12 "),
                            Json("+12"),
                            Json("12.0"),
                            Json(""),
                            Json(),
                            Json(0),
                            Json("0"),
                            Json("000"),
                            Json(-3),
                            Json("-3"),
                            Json(qint64{1} << 31),
                            Json("2147483648"),
                            Json("99999999999999999999"),
                            Json("١٢"),
                            Json("۱۲"),
                            Json(12.0),
                            Json::Parse("1e1"),
                            Json(true),
                            Json::Array({12}),
                            Json::Object({{"id", 12}})};
    for (const Json& id : refused)
        EXPECT_EQ(FriendActions::PlayerIdOf(id), std::nullopt) << id.Dump().toStdString();
}

TEST_F(FriendsTest, AnIdIsPassedOnAsItsNumber) {
    auto host = Befriend();
    // The invitation names its host with leading zeros.
    wire.Always("/user/events").Edit([](Json& reply) {
        // Works from the inside out: the changed data goes back into its item, and the items back
        // into the reply. A host with id 57 would be named "0057".
        Json::List items = reply["results"].Items();
        for (Json& item : items) {
            if (Json data = item["data"]; data.Has("friendId")) {
                data.Set("friendId", "00" + data["friendId"].ToText());
                item.Set("data", data);
            }
        }
        reply.Set("results", Json::Array(std::move(items)));
    });
    host.Invite(MyId());
    AwaitThat("the invitation", [] { return Hub().FriendlyMatchRequestPopUp.IsShowing(); });
    Advance(0.5);
    Tap(Hub().FriendlyMatchRequestPopUp->mBtn);
    Advance(2);
    // The confirmation must carry the plain number, not the text with zeros that came in.
    EXPECT_EQ(wire.LastBody("/run/friendly/confirm")["friendId"], TextOf(host.Id()));
    ExpectLookedUpOnly(host.Id());
}

TEST_F(FriendsTest, ASearchThatFindsNobodyNewSaysWhy) {
    const int friendId = Befriend().Id();
    const FriendsHeader& header = *Page().mHeader;
    Type(header.mIDInputField, "12");
    // Two digits are too few to search for; the three of the first case below are enough.
    EXPECT_FALSE(header.mSearchFriendBtn->Interactable());

    // "000" is not a valid player id, yet it gets the same message as the player's own.
    const std::pair<QString, QString> cases[] = {{"000", "MESSAGE_FRIENDS_USER_ID_IS_YOUR_ID"},
                                                 {TextOf(MyId()), "MESSAGE_FRIENDS_USER_ID_IS_YOUR_ID"},
                                                 {TextOf(friendId), "MESSAGE_FRIENDS_EXISTS_IN_LIST"},
                                                 {"۹۸۷۶۵۴۳۲۱۰", "ERROR_FRIENDS_USER_NOT_FOUND"}};
    for (const auto& [typed, message] : cases) {
        Type(header.mIDInputField, typed);
        Tap(header.mSearchFriendBtn);
        ExpectMessage(message);
    }
    // Ten Persian digits were typed, but the search goes out with the first nine, turned into
    // ASCII digits. Nine digits always fit a 32-bit id.
    EXPECT_EQ(platform.analytics.Named("Search_Player").back().At("Searched_Id"), "987654321");
}

TEST_F(FriendsTest, TheInboxPollsInOneCycleAndShowsEachRefusal) {
    OpenInboxWithARequest();
    wire.ClearRequests();
    Advance(10);
    // About one request a second. A second cycle running beside the first would give about twenty.
    EXPECT_THAT(wire.Count("get-friend-requests"), testing::AllOf(testing::Ge(9), testing::Le(10)));

    const std::pair<int, QString> cases[] = {{116, "MESSAGE_FRIENDS_REQUEST_BEFORE_YOU"},
                                             {117, "MESSAGE_FRIENDS_LIST_IS_FULL"},
                                             {121, "ERROR_COMMON_NOT_APPLICABLE"}};
    for (const auto& [code, message] : cases) {
        // The refusal comes with status 200 and is told only by the error code in the body.
        wire.Once("confirm-friend-request").Reply(200, Json::Object({{"errorCode", code}}).Dump());
        // The row has to survive each refusal, as the next round taps it again.
        Tap(Seen<FriendRequestItemController>().at(0)->mAcceptBtn);
        ExpectMessage(message);
    }

    Tap(Seen<FriendRequestItemController>().at(0)->mRejectBtn);
    Advance(3);
    EXPECT_TRUE(SeesKey("MESSAGE_FRIENDS_NO_REQUEST_PENDING"));
    Tap(Page().mMyFriends->btn);
    Advance(3);
    wire.ClearRequests();
    Advance(5);
    // The shorter text matches both get-friends and get-friend-requests, so neither list may be
    // polled here.
    EXPECT_EQ(wire.Count("get-friend"), 0);
}

TEST_F(FriendsTest, AnErrorReplyWithoutItsOwnTextShowsTheGeneralOne) {
    OpenInboxWithARequest();

    // Only the last body names a text that the game knows. The others are empty, lack the key,
    // have it as null, or name one that is unknown, and all fall back to the general message.
    const std::tuple<int, QString, QString> cases[] = {
        {500, "", "ERROR_COMMON_GENERAL"},
        {400, R"({"title": "Bad", "status": 400, "type": "VALIDATION_ERROR"})", "ERROR_COMMON_GENERAL"},
        {400, R"({"type": "VALIDATION_ERROR", "localMessageKey": null})", "ERROR_COMMON_GENERAL"},
        {403, R"({"type": "ILLEGAL_ARGUMENT", "localMessageKey": "A_KEY_OF_A_LATER_VERSION"})", "ERROR_COMMON_GENERAL"},
        {409, R"({"type": "ILLEGAL_ARGUMENT", "localMessageKey": "MESSAGE_FRIENDS_LIST_IS_FULL"})",
         "MESSAGE_FRIENDS_LIST_IS_FULL"}};
    for (const auto& [status, body, message] : cases) {
        wire.Once("confirm-friend-request").Reply(status, body);
        Tap(Seen<FriendRequestItemController>().at(0)->mAcceptBtn);
        Advance(0.5);
        // The names of exception types must not reach the player.
        EXPECT_FALSE(Sees("ServiceApi.Exceptions.InternalServerErrorException"));
        EXPECT_FALSE(Sees("Tessaron.Exceptions.Problem"));
        ExpectMessage(message);
    }
}

TEST_F(FriendsTest, AHundredRequestsKeepTheirRowsWhileTheInboxPolls) {
    std::vector<int> senders;
    for (int count = 0; count < 100; ++count) {
        auto sender = Backstage().AddPlayer();
        sender.RequestFriendship(MyId());
        senders.push_back(sender.Id());
    }
    OpenFriends();
    Tap(Page().mMyRequests->btn);
    Advance(2);

    // Lists the active rows in the order of the parent's children, so comparing two results shows
    // both reuse and order.
    const auto rows = [] {
        std::vector<FriendRequestItemController*> active;
        for (QQuickItem* child : Page().mMyRequests->rowParent->childItems()) {
            if (auto* row = qobject_cast<FriendRequestItemController*>(child); row && row->ActiveSelf())
                active.push_back(row);
        }
        return active;
    };
    const auto before = rows();
    ASSERT_EQ(before.size(), 100U);
    // Long enough for several polls at about one a second.
    Advance(3);
    EXPECT_EQ(rows(), before) << "a poll that brings the same requests reuses every row";
    // Counts inactive children as well, so no spare rows were made either.
    EXPECT_EQ(Page().mMyRequests->rowParent->childItems().size(), 100);

    ScrollView* list = nullptr;
    // Climbs from the rows' parent to the nearest enclosing scroll view.
    for (QQuickItem* item = Page().mMyRequests->rowParent; item && !list; item = item->parentItem())
        list = qobject_cast<ScrollView*>(item);
    ASSERT_TRUE(list);
    // Position 0 is the bottom end: the first row goes out of sight and the last can be tapped.
    list->SetVerticalNormalizedPosition(0);
    Advance(0.5);
    EXPECT_FALSE(CanSee(before.front()));
    Tap(before.back()->mAcceptBtn);
    Advance(3);
    // The last row must belong to the last sender, so the order of the requests was kept.
    EXPECT_TRUE(Backstage().AreFriends(MyId(), senders.back()));
}

TEST_F(FriendsTest, RemovingAsksFirstAndAFailedLoadKeepsTheList) {
    const int friendId = Befriend().Id();
    // Reports success but brings no list. Taken as an empty list, it would remove the row that is
    // tapped below.
    wire.Once("get-friends").Reply(200, R"({"errorCode":0})");
    Tap(Page().mMyFriends->btn);
    Advance(0.5);
    Tap(Seen<FriendsItemController>().at(0)->mDelletBtn);
    TapKey("TITLE_COMMON_YES");
    Advance(2);
    EXPECT_FALSE(Backstage().AreFriends(MyId(), friendId));
    EXPECT_TRUE(SeesKey("MESSAGE_FRIENDS_YOU_DONT_HAVE_ANY_FRIEND"));
}

TEST_F(FriendsTest, EachPrizeOfTheRoadKeepsItsFriendWithTheMostCups) {
    FriendsService& friends = *FriendsService::Instance();
    // Friends 1 and 4 have equal cups, as neither sets any, and the earlier one keeps the place.
    // Friends 2 and 3 share the last prize, where 900001 beats 900000.
    friends.MyFriends = {{.id = 1}, {.id = 2, .totalCups = 900000}, {.id = 3, .totalCups = 900001}, {.id = 4}};
    friends.UpdateFriendsInLeague();
    ASSERT_EQ(friends.friendsInLeaguePage.size(), 2);
    // The key -1 stands for friends who have not reached a prize.
    EXPECT_EQ(friends.friendsInLeaguePage.at(-1).id, 1);
    EXPECT_EQ(friends.friendsInLeaguePage.rbegin()->second.id, 3);
}

TEST_F(FriendsTest, AnInvitationEndsWithARefusalItsTimerOrABoardThatIsNoMatch) {
    auto other = Befriend();
    wire.Once("/run/friendly/request").Reply(200, R"({"errorCode":125})");
    Invite();
    ExpectMessage("MESSAGE_FRIENDS_BUSY");

    Invite();
    // The wait is still up after 84 seconds and gone by 87, so its timer ends in between.
    Advance(84);
    EXPECT_TRUE(Hub().FriendlyMatchMakingPopUp.IsShowing());
    Advance(3);
    EXPECT_FALSE(Hub().FriendlyMatchMakingPopUp.IsShowing());
    // The timer tells the server; the busy refusal before it sent no cancel.
    EXPECT_EQ(wire.Count("/request/cancel"), 1);

    // The last never names the key, which the host can learn from the board alone.
    for (const char* board : {R"({"id":5,"players":[]})", R"({"errorCode":103})",
                              R"({"players":[{"userId":1},{"userId":2}],"encryption_key":null})"}) {
        SCOPED_TRACE(board);
        Invite();
        Advance(1);
        // Set only once the invitation is out, so that it spoils nothing but the board fetched
        // after the acceptance.
        wire.Always("/fetch_board").Reply(200, board);
        other.AcceptInvitation(MyId());
        AwaitThat(
            "the refusal", [] { return SeesKey("ERROR_COMMON_NOT_APPLICABLE"); }, 15);
        Advance(1);
        EXPECT_TRUE(CanTap(Page().mMyFriends->btn));
        Advance(2);
        // Without this the bad board would stay in force for the next round.
        wire.ClearRules();
    }
    // One from the timer and one for each of the three boards.
    EXPECT_EQ(wire.Count("/request/cancel"), 4);
}

TEST_F(FriendsTest, TheHostAsksForTheBoardAgainUntilItNamesTheKeyAndTheRival) {
    auto guest = Befriend();
    // The newest rule counts first: a board that names the guest 0, one that leaves the key out, one whose key is
    // empty.
    wire.Once("/fetch_board").Edit([](Json& board) { board.Set("encryption_key", ""); });
    // This is the second reply the host gets, after the board with guest 0 and before the one with
    // the empty key.
    wire.Once("/fetch_board").Edit(KeepOnlyPlayerIds);
    wire.Once("/fetch_board").Edit([this](Json& board) {
        NameNoRival(board, MyId(), Json(0));
        // Whole but for the rival, as the server may also leave the key out of any board.
        board.Set("encryption_key", QString(Backstage().MatchOf(MyId()).key.toBase64()));
    });
    Invite();
    Advance(1);
    guest.AcceptInvitation(MyId());
    AwaitMatch();
    // Three spoilt boards and at least one whole one.
    EXPECT_GE(wire.Count("/fetch_board"), 4);
    // The guest named 0 must not have led to a lookup.
    ExpectLookedUpOnly(guest.Id());
    ASSERT_TRUE(AwaitMyTurn());
    PlayWord(Backstage().WeakWord(MyId()));
    EXPECT_EQ(ServerMatch().moveIndex, 1);
}

TEST_F(FriendsTest, AnInvitationWhoseAnswerIsLostStillStartsTheMatchTheFriendAccepted) {
    auto guest = Befriend();
    InviteAndLoseTheAnswer();
    guest.AcceptInvitation(MyId());
    // The acceptance alone has to start the match, since no answer ever confirmed the invitation.
    AwaitMatch();
    ASSERT_TRUE(AwaitMyTurn());
    PlayWord(Backstage().WeakWord(MyId()));
    EXPECT_EQ(ServerMatch().moveIndex, 1);
}

TEST_F(FriendsTest, AWaitWithoutAnAnswerTellsTheServerWhenItsCancelOrItsTimerEndsIt) {
    auto guest = Befriend();
    InviteAndLoseTheAnswer();
    Tap(Waiting().mCancellBtn);
    Advance(1);
    EXPECT_FALSE(Waiting().IsShowing());
    ASSERT_EQ(wire.Count("/request/cancel"), 1);
    // The friend is named in the cancel although the server's answer to the invitation never came.
    EXPECT_EQ(wire.LastBody("/request/cancel")["friendId"], TextOf(guest.Id()));

    Advance(2);
    InviteAndLoseTheAnswer();
    // With the 16 seconds already spent, this makes about 82, and the next step about 86. The
    // timer thus runs from the invitation and is not started afresh by the lost answers.
    Advance(66);
    EXPECT_TRUE(Waiting().IsShowing());
    Advance(4);
    EXPECT_FALSE(Waiting().IsShowing());
    EXPECT_EQ(wire.Count("/request/cancel"), 2);
}

TEST_F(FriendsTest, AnAcceptanceHeardBeforeTheInvitationsAnswerStartsTheMatch) {
    auto guest = Befriend();
    // The first answer comes too late for the client, which sends the invitation again and finds the friend busy in
    // the match that the acceptance started.
    wire.Once("/run/friendly/request").DelayAnswer(30);
    Invite();
    Advance(1);
    guest.AcceptInvitation(MyId());
    AwaitMatch();
    // The late first attempt and its repeat. The busy reply to the repeat must neither be shown
    // nor cancel the running match.
    EXPECT_EQ(wire.Count("/run/friendly/request"), 2);
    EXPECT_FALSE(SeesKey("MESSAGE_FRIENDS_BUSY"));
    EXPECT_EQ(wire.Count("/request/cancel"), 0);
}

TEST_F(FriendsTest, TheHostLearnsTheKeyFromABoardInTheEnvelope) {
    Backstage().SetBoardShape(DevServer::BoardShape::Envelope);
    auto guest = Befriend();
    Invite();
    Advance(1);
    guest.AcceptInvitation(MyId());
    AwaitMatch();
    ASSERT_TRUE(AwaitMyTurn());
    // Playing a word that the server counts shows that the match really works with the key taken
    // from this board.
    PlayWord(Backstage().WeakWord(MyId()));
    EXPECT_EQ(ServerMatch().moveIndex, 1);
}

TEST_F(FriendsTest, AnAcceptedInvitationPlaysOnABoardThatNamesOnlyItsPlayers) {
    auto host = Befriend();
    wire.Always("/fetch_board").Edit(KeepOnlyPlayerIds);
    host.Invite(MyId());
    AwaitThat("the invitation", [] { return Hub().FriendlyMatchRequestPopUp.IsShowing(); });
    Advance(0.5);
    Tap(Hub().FriendlyMatchRequestPopUp->mBtn);
    Advance(0.5);
    // The host's side is scripted, so it has to report itself ready before the match can be
    // awaited.
    host.Say(DevServer::MessageType::Ready);
    AwaitMatch();
    host.PlayWeakWord();
    ASSERT_TRUE(AwaitMyTurn());
    PlayWord(Backstage().WeakWord(MyId()));
    // Two moves: the host's word and then the player's.
    EXPECT_EQ(ServerMatch().moveIndex, 2);
}

TEST_F(FriendsTest, CancellingAfterAFailedRivalLookupBringsTheMenuBack) {
    auto other = Befriend();
    Invite();
    Advance(1);
    // Set after the invitation is sent, so that looking up the rival fails once the acceptance
    // arrives.
    wire.Always("/api/user/info").Reply(500);
    other.AcceptInvitation(MyId());
    // The menu has to be gone first, or finding it usable at the end would prove nothing.
    AwaitThat("the menu to go", [] { return !Menu().IsShowing(); });
    Tap(Hub().FriendlyMatchMakingPopUp->mCancellBtn);
    Advance(1);
    EXPECT_TRUE(CanTap(Menu().mFriends->btn));
}

TEST_F(FriendsTest, TheHistorySkipsGamesThatItCannotShow) {
    const Json me = Json::Object({{"userId", MyId()}, {"won", false}, {"display_name", "me"}});
    const Json rival = Json::Object({{"userId", 5}, {"won", true}, {"display_name", "rival"}});
    const auto game = [](const Json& players) { return Json::Object({{"id", 1}, {"players", players}}); };
    // The four entries are a game without a rival, one whose players are no list, a bare number,
    // and a whole game. Only the last may give a row.
    Hub().GameHistoryPopUp->Show(Json::Object(
        {{"results", Json::Array({game(Json::Array({me})), game("x"), 7, game(Json::Array({rival, me}))})}}));
    Advance(1);

    const auto rows = Seen<GameHistoryItem>();
    ASSERT_EQ(rows.size(), 1);
    // The player stands on the right even though the rival comes first or second in the data.
    EXPECT_EQ(rows[0]->mRightPlayer->mNameTxt->GetText(), "me");
    // The game carries no cup figure, and a dash is shown for it.
    EXPECT_EQ(rows[0]->mCupTxt->GetText(), "-");
}

TEST_F(FriendsTest, TheHistoryFindsThePlayerByTheNumberOfTheId) {
    const Json rival = Json::Object({{"userId", 5}, {"won", true}, {"display_name", "rival"}});
    Json::List games;
    // The same id once as a number and once as text with leading zeros. A comparison of the texts
    // would miss the second.
    for (const Json& id : {Json(MyId()), Json("00" + TextOf(MyId()))}) {
        const Json me = Json::Object({{"userId", id}, {"won", false}, {"display_name", "me"}});
        games.push_back(Json::Object({{"id", 1}, {"players", Json::Array({me, rival})}}));
    }
    Hub().GameHistoryPopUp->Show(Json::Object({{"results", Json::Array(std::move(games))}}));
    Advance(1);

    const auto rows = Seen<GameHistoryItem>();
    ASSERT_EQ(rows.size(), 2);
    for (const auto* row : rows)
        EXPECT_EQ(row->mRightPlayer->mNameTxt->GetText(), "me");
}

} // namespace

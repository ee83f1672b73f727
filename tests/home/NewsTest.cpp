/*
 * Checks how the client polls for events, handles them and acknowledges them. Events come either
 * from the stage server through PushEvent or from replies scripted on the wire. An event handled
 * after one poll is reported in the body of a later one, in ids or publicEventIds, so tests often
 * wait for one more poll before they read Acknowledged. The lists keep earlier ids, and polling
 * pauses while an announcement or the exit dialog is open.
 */
#include "devserver/stage/Stage.h"
#include "home/card/AchievementsPopUp.h"
#include "home/news/NewsController.h"
#include "home/news/NewsItem.h"
#include "home/news/NewsPopUp.h"
#include "home/tab/HomePage.h"
#include "social/friendly/FriendlyRequestPopUp.h"
#include "support/game/GameTest.h"

using DevServer::EventType;
using Tessaron::Controller::NewsController;

namespace {

constexpr auto Poll = "/user/events";
constexpr auto Notice = R"({"title": "عنوان", "message": "پیام"})";

class NewsTest : public GameTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        // Drops what the launch has sent, so the counts in the tests start at zero.
        wire.ClearRequests();
    }

    /// Runs until the next poll has been answered.
    void AwaitPoll() {
        // Taken before time moves on, so a poll that has already gone out does not end the wait.
        // The half second at the end leaves time for the reply to be handled.
        const int polls = wire.Count(Poll);
        ASSERT_TRUE(AdvanceUntil([&] { return wire.Count(Poll) > polls; }));
        Advance(0.5);
    }

    // Reads the latest poll alone, which is enough because ids from earlier rounds are still in
    // it.
    std::vector<int> Acknowledged(const char* list = "ids") const {
        return FromJson<std::vector<int>>(wire.LastBody(Poll)[list]);
    }

    // Counts the analytics record that a handled rejection leaves, since such an event opens no
    // page to look for.
    int Rejections() const { return static_cast<int>(platform.analytics.Named("Friend_Request_Rejected").size()); }
};

TEST_F(NewsTest, PollsEveryThreeSecondsWhileTheMenuIsFree) {
    AwaitPoll();
    Advance(9);
    // AwaitPoll ends half a second after the first poll. Nine more seconds reach 9.5, which takes
    // in the polls at 3, 6 and 9: four in all.
    EXPECT_EQ(wire.Count(Poll), 4);

    Player::PressBack();
    Advance(9);
    EXPECT_EQ(wire.Count(Poll), 4) << "under the exit dialog";
}

TEST_F(NewsTest, OneReplyHandlesOneEventAndAnnouncementsComeLast) {
    // Pushed first yet expected last: the two rejections take the first two replies, and the
    // announcement has to wait for the third.
    const int notice = server.PushEvent(MyId(), EventType::Announcement, Notice, true);
    const int first = server.PushEvent(MyId(), EventType::FriendRequestRejection);
    const int second = server.PushEvent(MyId(), EventType::FriendRequestRejection);
    for (const int handled : {1, 2}) {
        AwaitPoll();
        EXPECT_EQ(Rejections(), handled);
        EXPECT_FALSE(Hub().NewsPopUp.IsShowing());
    }

    AwaitPoll();
    EXPECT_THAT(Player::SeenTexts(Hub().NewsPopUp.base), testing::IsSupersetOf({"عنوان", "پیام"}));
    Advance(10);
    // Ten seconds would have room for three more polls, but the open announcement holds them back.
    EXPECT_EQ(wire.Count(Poll), 3) << "while the announcement is open";

    Player::TapText("بسیار خوب");
    AwaitPoll();
    // The fourth poll names both rejections, though they were handled two rounds apart, and puts
    // the public notice in its own list.
    EXPECT_EQ(Acknowledged(), (std::vector{first, second}));
    EXPECT_EQ(Acknowledged("publicEventIds"), std::vector{notice});
}

TEST_F(NewsTest, AnAnnouncementOffersItsLinkAndStaysAbovePagesThatOpenLater) {
    const int id = server.PushEvent(MyId(), EventType::Announcement,
                                    R"({"title": "t", "message": "m", "url": "https://example.com/a?b=%20c"})");
    AwaitPoll();
    // With a link the pop-up offers the link button in place of the plain confirmation.
    EXPECT_FALSE(Player::Sees("بسیار خوب"));
    // Opened after the announcement. The tap that follows reaches the link only if the
    // announcement is still on top.
    Hub().mSettingPopUp.base->Show();
    Advance(1);
    Player::TapText("مشاهده لینک");
    // The %20 has to arrive as it was sent, neither decoded nor escaped a second time.
    EXPECT_EQ(platform.device.openedUrls, QStringList{"https://example.com/a?b=%20c"});
    AwaitPoll();
    EXPECT_EQ(Acknowledged(), std::vector{id});
}

TEST_F(NewsTest, UnknownAndUnreadableItemsHideNothingBehindThem) {
    // Each Once serves a single poll: first results that are no list, then data of the wrong type,
    // then a mixed list whose last item is readable.
    wire.Once(Poll).Reply(200, R"({"results": 5})");
    AwaitPoll();
    wire.Once(Poll).Reply(200, R"({"results": [{"id": 1, "type": 9, "data": {"medalType": "many"}}]})");
    AwaitPoll();
    // The readable item has its id as text, its mark as "False" and its data as a string of JSON.
    // All three forms must be accepted, and the three items before it must not keep it from being
    // shown.
    wire.Once(Poll).Reply(200, R"({"results": [null, {"id": 2, "type": 12, "data": {}}, {"id": 3, "type": 2, "data": 1},
        {"id": "4", "type": 7, "publicEvent": "False", "data": "{\"title\": \"پشت\", \"message\": \"m\"}"}]})");
    AwaitPoll();

    EXPECT_TRUE(Player::Sees("پشت"));
    Player::Tap(Hub().NewsPopUp->mOkBtn);
    AwaitPoll();
    // The id sent as "4" comes back as a number. The unreadable items are acknowledged too,
    // otherwise the server would keep sending them.
    EXPECT_EQ(Acknowledged(), (std::vector{1, 2, 3, 4}));
    // Item 3 is of the accepting kind but has a bare number as data, so it must not count as an
    // acceptance.
    EXPECT_TRUE(platform.analytics.Named("Friend_Request_Accepted").empty());
}

TEST_F(NewsTest, AnEventThatCannotBeShownIsAcknowledgedOnceAndShownNever) {
    // Each kind that needs its data, in every form that holds none; kinds this version does not know; one without an
    // id, which cannot be acknowledged; and last a readable one.
    QStringList feed;
    QStringList unreadable;
    int id = 100;
    // Three kinds in five forms give ids 101 to 115.
    for (const int kind : {7, 9, 2}) {
        for (const char* data : {"", R"(, "data": null)", R"(, "data": "")", R"(, "data": [])", R"(, "data": "[]")"})
            unreadable << QString(R"({"id": %1, "type": %2%3})").arg(++id).arg(kind).arg(data);
    }
    // These take ids 116 to 120 in the order written, because operands of << are evaluated from
    // left to right. Of them 116 and 119 are marked public, once as a boolean and once as text.
    unreadable << QString(R"({"id": %1, "type": 7, "data": null, "publicEvent": true})").arg(++id)
               << QString(R"({"id": %1, "type": 12, "data": {"title": "t", "message": "m"}})").arg(++id)
               << QString(R"({"id": %1, "type": 0})").arg(++id)
               << QString(R"({"id": %1, "type": "new", "publicEvent": "true"})").arg(++id)
               << QString(R"({"id": %1, "data": {}})").arg(++id);
    // The readable event stands last, so it is shown only if all those before it are passed over.
    feed << unreadable << R"({"type": 1})"
         << R"({"id": 200, "type": 7, "data": {"title": "پیدا", "message": "m"}})";

    // As the server does: each event comes until its id is acknowledged in the list that its mark names.
    std::map<int, int> sent;
    // The handler keeps references to feed and sent, so both must live as long as the rule is in
    // use.
    wire.Always(Poll).Answer([&](const Wire::Request& request) {
        const Json body = Json::Parse(QString::fromUtf8(request.body.value_or("{}")));
        Json results = Json::Array();
        for (const QString& text : feed) {
            const Json event = Json::Parse(text);
            const char* list =
                event["publicEvent"].ToText().compare("true", Qt::CaseInsensitive) == 0 ? "publicEventIds" : "ids";
            if (event.Has("id")) {
                // An id acknowledged in the wrong list is not found here, so its event would come
                // again and push its count in sent up.
                if (std::ranges::count(FromJson<std::vector<int>>(body[list]), event["id"].ToInt()))
                    continue;
                ++sent[event["id"].ToInt()];
            }
            results.Append(event);
        }
        return Wire::Response::Reply(200, Json::Object({{"results", results}}).Dump().toUtf8());
    });

    AwaitPoll();
    EXPECT_TRUE(Player::Sees("پیدا"));
    Player::Tap(Hub().NewsPopUp->mOkBtn);
    // Four further replies, in which nothing that was skipped may open a page after all.
    for (int poll = 0; poll < 4; ++poll) {
        AwaitPoll();
        EXPECT_FALSE(Hub().NewsPopUp.IsShowing());
        EXPECT_FALSE(Hub().FriendlyRequestPopUp.IsShowing());
        EXPECT_FALSE(Hub().AchievmentRecievedAnimate.IsShowing());
        EXPECT_TRUE(Hub().IsEmptyList());
    }

    const Json last = wire.LastBody(Poll);
    std::vector<int> acknowledged = FromJson<std::vector<int>>(last["ids"]);
    std::ranges::copy(FromJson<std::vector<int>>(last["publicEventIds"]), std::back_inserter(acknowledged));
    for (const QString& text : unreadable) {
        SCOPED_TRACE(text.toStdString());
        const int event = Json::Parse(text)["id"].ToInt();
        EXPECT_EQ(std::ranges::count(acknowledged, event), 1);
        // One repeat is allowed before the acknowledgement gets through, but no more.
        EXPECT_LE(sent[event], 2);
        EXPECT_EQ(log.Count(QString("Skipped event %1:").arg(event)), 1);
    }
    EXPECT_THAT(FromJson<std::vector<int>>(last["publicEventIds"]), testing::UnorderedElementsAre(116, 119));
    // The event without an id comes with every reply, since nothing can acknowledge it, yet it is
    // logged a single time.
    EXPECT_EQ(log.Count("Skipped an event that has no id"), 1);
    EXPECT_EQ(std::ranges::count(acknowledged, 200), 1);
}

TEST_F(NewsTest, KindsThatCarryNoDataAreHandledWithoutIt) {
    wire.Once(Poll).Reply(200, R"({"results": [{"id": 5, "type": 3}]})");
    AwaitPoll();
    wire.Once(Poll).Reply(200, R"({"results": [{"id": 6, "type": 10, "data": null}]})");
    AwaitPoll();
    wire.Once(Poll).Reply(200, R"({"results": [{"id": 7, "type": 5, "data": ""}]})");
    AwaitPoll();
    wire.Once(Poll).Reply(200, R"({"results": [{"id": 8, "type": 10, "data": []}]})");
    AwaitPoll();
    wire.Once(Poll).Reply(200, R"({"results": [{"id": 9, "type": 3, "data": "[]"}]})");
    AwaitPoll();
    // Nothing new arrives here. This poll is the one that carries the acknowledgement of item 9.
    AwaitPoll();

    EXPECT_EQ(Rejections(), 2);
    EXPECT_EQ(Acknowledged(), (std::vector{5, 7, 9}));
    // Type 10 goes to the public list although neither record has a publicEvent mark. Each of the
    // two also asks for the season's statistics, hence the count of 2 below.
    EXPECT_EQ(Acknowledged("publicEventIds"), (std::vector{6, 8}));
    EXPECT_EQ(wire.Count("/last-season-stats"), 2);
}

// Needs no running game: the reader gets parsed records directly. Text, numbers, objects and
// broken JSON in the data must not make it refuse a kind that does not use them, and without a
// mark just EndSeason reads as public.
TEST(NewsItem, AKindThatCarriesNoDataIsReadWhateverStandsInItsData) {
    const std::pair<NewsEventType, bool> kinds[] = {{NewsEventType::FriendsRequest, false},
                                                    {NewsEventType::FriendsRequestRejection, false},
                                                    {NewsEventType::FriendlyMatchRejection, false},
                                                    {NewsEventType::LevelUp, false},
                                                    {NewsEventType::EndSeason, true}};
    const char* forms[] = {"",
                           R"(, "data": null)",
                           R"(, "data": "")",
                           R"(, "data": [])",
                           R"(, "data": "[]")",
                           R"(, "data": 5)",
                           R"(, "data": "5")",
                           R"(, "data": {"a": [1]})",
                           R"(, "data": "no JSON")",
                           R"(, "data": true)"};
    for (const auto& [kind, isPublic] : kinds) {
        for (const char* form : forms) {
            const QString record = QString(R"({"id": 41, "type": %1%2})").arg(static_cast<int>(kind)).arg(form);
            SCOPED_TRACE(record.toStdString());
            const std::optional<NewsItem> item = NewsItem::Read(Json::Parse(record));
            // Has to be an ASSERT, because the lines below dereference the optional.
            ASSERT_TRUE(item);
            EXPECT_EQ(item->type, kind);
            EXPECT_EQ(item->id, 41);
            EXPECT_EQ(item->isPublic, isPublic);
        }
    }
}

TEST_F(NewsTest, AnAcceptedRequestOffersACardOnlyForAPlayersId) {
    const int friendId = server.Backstage().AddPlayer().Id();
    // Absent, empty, not numeric, zero, negative, too large for 32 bits, and an object: the
    // message is still shown in each case, but without the button to a card.
    const QString noPlayer[] = {"",
                                R"(, "friendId": "")",
                                R"(, "friendId": "seven")",
                                R"(, "friendId": 0)",
                                R"(, "friendId": "-3")",
                                R"(, "friendId": 9007199254740991)",
                                R"(, "friendId": {"id": 3})"};
    int id = 20;
    for (const QString& named : noPlayer) {
        SCOPED_TRACE(named.toStdString());
        wire.Once(Poll).Reply(
            200,
            QString(R"({"results": [{"id": %1, "type": 2, "data": {"message": "پذیرفت"%2}}]})").arg(++id).arg(named));
        AwaitPoll();
        ASSERT_TRUE(Hub().FriendlyRequestPopUp.IsShowing());
        EXPECT_TRUE(Player::Sees("پذیرفت"));
        EXPECT_FALSE(Player::CanSee(Hub().FriendlyRequestPopUp->mBtn));
        Advance(6);
    }

    // A number is as good as its digits.
    wire.Once(Poll).Reply(
        200,
        QString(R"({"results": [{"id": 30, "type": 2, "data": {"message": "m", "friendId": %1}}]})").arg(friendId));
    AwaitPoll();
    Player::Tap(Hub().FriendlyRequestPopUp->mBtn);
    EXPECT_TRUE(AdvanceUntil([&] { return Hub().AchievmentsPopUp.IsShowing(); }));
    // The id went in as a number and is asked for as text.
    EXPECT_EQ(wire.LastBody("/api/user/info")["id"], Json(TextOf(friendId)));
}

TEST_F(NewsTest, OverlappingPollsHandleAnEventOnce) {
    const int id = server.PushEvent(MyId(), EventType::FriendRequestRejection);
    NewsController::Instance()->News.GetNews(false);
    // No time passes between the two calls, so the second is made before the first has been
    // handled. The event must be counted and acknowledged once, whichever replies bring it.
    NewsController::Instance()->News.GetNews(false, {}, true);
    Advance(5);
    EXPECT_EQ(Rejections(), 1);
    EXPECT_EQ(Acknowledged(), std::vector{id});
}

TEST_F(NewsTest, ADroppedReplyKeepsThePollPendingForFiveSkipsAndLosesNoEvent) {
    server.PushEvent(MyId(), EventType::FriendRequestRejection);
    // While this is set, the reply is thrown away, and the poll that it answered goes on counting
    // as pending.
    Tessaron::UI::HomePage::Instance()->gettingStoreItem = true;
    AwaitPoll();
    Tessaron::UI::HomePage::Instance()->gettingStoreItem = false;

    // With the first poll at 0, this ends at 16.5. The turns at 3, 6, 9, 12 and 15 are the five
    // that are skipped.
    Advance(16);
    EXPECT_EQ(wire.Count(Poll), 1);
    EXPECT_EQ(Rejections(), 0);
    // Reaches 19.5 and so takes in the turn at 18, which polls again and gets the event that was
    // not acknowledged.
    Advance(3);
    EXPECT_EQ(Rejections(), 1);
}

TEST_F(NewsTest, ASeasonEndWithoutARankOrWithABadReplyShowsNothing) {
    // A rank of zero, an error code and an empty object all have to end quietly.
    for (const char* stats : {R"({"errorCode": 0, "results": {"rank": 0}})", R"({"errorCode": 3})", "{}"}) {
        SCOPED_TRACE(stats);
        wire.Once("/last-season-stats").Reply(200, stats);
        const int id = server.PushEvent(MyId(), EventType::EndSeason, "{}", true);
        AwaitPoll();
        // The first poll brings the event, the second acknowledges it. A season end with nothing
        // to show must still be acknowledged.
        AwaitPoll();
        EXPECT_THAT(Acknowledged("publicEventIds"), testing::Contains(id));
    }
    EXPECT_EQ(wire.Count("/last-season-winners"), 0);
    EXPECT_FALSE(Hub().EndSeasonPopUp.IsShowing());
}

} // namespace

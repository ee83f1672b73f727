/*
 * Checks what players do with each other around a match: friendships, invitations, friendly
 * matches, rankings and the end of a season. One player acts through a route, and the other learns
 * of it by polling for events. A refused action still succeeds on the HTTP level and shows its
 * reason in errorCode. Most time limits are reached through Advance, since the server acts on them
 * in its ticks, while Restart shows what has been stored.
 */
#include "PlayTest.h"

#include <gmock/gmock.h>

namespace DevServer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocialTest : public PlayTest {
protected:
    Json ToFriend(int playerId, const QString& path, int friendId) {
        return Post(playerId, path, {{"friendId", QString::number(friendId)}});
    }

    // The two lists acknowledge personal and public events. With both empty nothing is
    // acknowledged, so a test can look at the same events repeatedly.
    Json Poll(int playerId, const std::vector<int>& ids = {}, const std::vector<int>& publicIds = {}) {
        return Post(playerId, "/user/events",
                    {{"ids", ids}, {"publicEventIds", publicIds}, {"busy", false}})["results"];
    }

    /// The newest open event of the type.
    Json EventOf(int playerId, EventType type) {
        // A later match replaces an earlier one, and without a match the result stays null.
        Json found;
        for (const Json& event : Poll(playerId))
            found = event["type"] == static_cast<int>(type) ? event : found;
        return found;
    }

    /// Ava invites Ben, who gives up at once.
    void PlayFriendly() {
        // The two must be friends already, or the invitation is refused and there is no run to
        // join.
        ToFriend(ava, "/run/friendly/request", ben);
        const Json run = ToFriend(ben, "/run/friendly/confirm", ava).at("results");
        // This socket is a temporary and is gone after the statement. Ava has reported ready by
        // then, and Ben's exit decides the match in her favour.
        TestSocket(*server, ava, run).Send("PLAYER_IS_READY_ACK");
        TestSocket guest(*server, ben, run);
        guest.Send("PLAYER_IS_READY_ACK");
        guest.Send("FAST_EXIT");
    }
};

TEST_F(SocialTest, ARequestBecomesAFriendshipThatOutlastsARestart) {
    // Ava hasn't asked yet, so there is nothing to confirm.
    EXPECT_EQ(ToFriend(ben, "/user/confirm-friend-request", ava)["errorCode"], 115);
    EXPECT_EQ(ToFriend(ava, "/user/add-friend-request", ava)["errorCode"], 103);
    EXPECT_EQ(ToFriend(ava, "/user/add-friend-request", ben)["errorCode"], 0);
    EXPECT_EQ(ToFriend(ava, "/user/add-friend-request", ben)["errorCode"], 111);
    // Asking back is refused with a code of its own and does not count as a confirmation; Ben
    // still has to confirm below.
    EXPECT_EQ(ToFriend(ben, "/user/add-friend-request", ava)["errorCode"], 113);
    // The one who asked can't confirm her own request.
    EXPECT_EQ(ToFriend(ava, "/user/confirm-friend-request", ben)["errorCode"], 115);
    EXPECT_FALSE(EventOf(ben, EventType::FriendRequest).is_null());
    EXPECT_EQ(Get(ben, "/user/get-friend-requests")["results"][0]["incoming"], true);
    EXPECT_EQ(Get(ava, "/user/get-friend-requests")["results"][0]["incoming"], false);

    EXPECT_EQ(ToFriend(ben, "/user/confirm-friend-request", ava)["errorCode"], 0);
    EXPECT_EQ(EventOf(ava, EventType::FriendRequestConfirmation)["data"]["friendId"], std::to_string(ben));
    Restart();
    // The friendship now has to come from storage, and it blocks a new request.
    EXPECT_EQ(ToFriend(ava, "/user/add-friend-request", ben)["errorCode"], 114);
    EXPECT_EQ(Get(ben, "/user/get-friends")["results"][0]["id"], ava);

    // Ben removes the friendship, and it must vanish from Ava's side as well.
    ToFriend(ben, "/user/remove-friend", ava);
    EXPECT_EQ(Get(ava, "/user/get-friends")["results"], Json::array());
}

TEST_F(SocialTest, AnEventComesAgainUntilItIsAcknowledgedInTheRightList) {
    const int request = server->PushEvent(ava, EventType::FriendRequest);
    const int news = server->PushEvent(ava, EventType::Announcement, "{}", true);
    // Both numbers are in the wrong list, so neither event is acknowledged and two remain. The
    // next poll names the request correctly and leaves only the announcement.
    EXPECT_EQ(Poll(ava, {news}, {request}).size(), 2);
    EXPECT_EQ(Poll(ava, {request}).size(), 1);
    EXPECT_THAT(Poll(ava, {}, {news}), IsEmpty());
}

TEST_F(SocialTest, AnInhabitantAcceptsARequestAndAnInvitation) {
    const int inhabitant = Backstage().InhabitantIds().front();
    // Strangers can't be invited; the same call succeeds once the two are friends.
    EXPECT_EQ(ToFriend(ava, "/run/friendly/request", inhabitant)["errorCode"], 103);
    ToFriend(ava, "/user/add-friend-request", inhabitant);
    // An inhabitant answers during the server's ticks, so time must pass after the request and
    // again after the invitation.
    Advance(5 * Second);
    EXPECT_EQ(ToFriend(ava, "/run/friendly/request", inhabitant)["errorCode"], 0);
    Advance(5 * Second);
    const Json run = FetchBoard(ava, EventOf(ava, EventType::FriendlyMatchConfirmation)["data"]["gameId"]);
    EXPECT_EQ(Backstage().MatchOf(ava).kind, MatchKind::Friendly);
    EXPECT_EQ(run["players"][1]["userId"], inhabitant);
}

TEST_F(SocialTest, AnInvitationIsRefusedWithdrawnOrRunsOut) {
    Backstage().MakeFriends(ava, ben);
    ToFriend(ava, "/run/friendly/request", ben);
    EXPECT_EQ(EventOf(ben, EventType::FriendlyMatchRequest)["data"]["friendId"], std::to_string(ava));
    // While Ava's invitation is open, Ben can't send one the other way.
    EXPECT_EQ(ToFriend(ben, "/run/friendly/request", ava)["errorCode"], 116);
    ToFriend(ava, "/run/friendly/request/cancel", ben);
    // Withdrawing also takes back the event, though Ben never acknowledged it.
    EXPECT_THAT(Poll(ben), IsEmpty());
    EXPECT_EQ(ToFriend(ben, "/run/friendly/confirm", ava)["errorCode"], 115);

    ToFriend(ava, "/run/friendly/request", ben);
    // Nobody answers, so the invitation runs out. Ava is told as if it had been refused, and Ben's
    // late confirmation finds nothing.
    Advance(85 * Second);
    EXPECT_FALSE(EventOf(ava, EventType::FriendlyMatchRejection).is_null());
    EXPECT_EQ(ToFriend(ben, "/run/friendly/confirm", ava)["errorCode"], 115);

    // Ben is now busy with a game of his own and can't be invited.
    StartGame(ben);
    EXPECT_EQ(ToFriend(ava, "/run/friendly/request", ben)["errorCode"], 125);
}

TEST_F(SocialTest, FriendlyMatchesPayWhileTheDaysCountIsBelowTheLimitAndEarnMedals) {
    const Economy& economy = server->CurrentEconomy();
    const int limit = economy.rewardedFriendlyMatchesPerDay;
    Backstage().MakeFriends(ava, ben);
    for (int played = 1; played <= limit; ++played) {
        const int before = server->Player(ava).cups;
        PlayFriendly();
        const int count = Get(ava, "/user/today-friendly-match-count/")["results"];
        EXPECT_EQ(count, played);
        // The count already includes the match just played, so the one that reaches the limit pays
        // nothing: with a limit of 5, matches 1 to 4 pay.
        EXPECT_EQ(server->Player(ava).cups - before, count < limit ? economy.friendly.winnerCups : 0);
    }
    EXPECT_EQ(Get(ben, "/user/get-friends")["results"][0]["callerLoseCount"], limit);
    const Json games = Post(ava, "/run/lastGames").at("results");
    EXPECT_EQ(games.size(), static_cast<std::size_t>(limit));
    EXPECT_EQ(Post(ben, "/run/lastGames").at("results"), games) << "both histories hold the same matches";
    // The count depends on the clock alone, so no tick is needed for the new day.
    now += Day;
    EXPECT_EQ(Get(ava, "/user/today-friendly-match-count/")["results"], 0);

    std::vector<int> announced;
    for (const Json& event : Poll(ava)) {
        if (event["type"] == static_cast<int>(EventType::Medal))
            announced.push_back(event["data"]["medalType"]);
    }
    // The order matters: medal 4 is announced before medal 1.
    EXPECT_THAT(announced, ElementsAre(4, 1));
    const Json card = Post(ben, "/user/stat/medals/", {{"id", QString::number(ava)}})["results"];
    // The whole object is compared, so medals not yet earned must be listed with 0.
    EXPECT_EQ(card["medals"], Json({{"1", 1}, {"2", 0}, {"3", 0}, {"4", 1}, {"5", 0}}));
    EXPECT_EQ(card["winCounter"], limit);
}

TEST_F(SocialTest, EachRankingIsOrderedAndItsNearFormHoldsThePlayer) {
    Account& player = server->Player(ava);
    player.cups = player.totalCups = player.xp = 200;
    for (const auto& [board, score] : {std::pair("season", "cups"), {"total", "cups"}, {"xp", "xp"}}) {
        const QString path = QString("/user/ranking/%1/").arg(board);
        const Json top = Get(ava, path)["results"]["rankings"];
        // Stops here on a wrong size, as the loop below reads the rows by index.
        ASSERT_EQ(top.size(), 100);
        for (std::size_t row = 1; row < top.size(); ++row)
            EXPECT_GE(top[row - 1][score], top[row][score]) << board;
        const Json near = Get(ava, path + "near-me/")["results"]["rankings"];
        // The player stands in the middle row: of 11 rows that is row 5, with five on either side.
        EXPECT_EQ(near[near.size() / 2]["id"], ava) << board;
    }
}

TEST_F(SocialTest, TheSeasonEndsOnTimeWithPrizesAndAPublicEvent) {
    const Economy& economy = server->CurrentEconomy();
    Account& champion = server->Player(ava);
    champion.cups = 5000;
    // The jump alone changes nothing; the ticks in the next line notice that the season is over.
    now += economy.seasonLength;
    Advance(Second);

    EXPECT_EQ(champion.cups, 0);
    EXPECT_EQ(champion.coins, economy.startingCoins + economy.seasonPrizes[0]);
    EXPECT_EQ(champion.awards["AWARD_LEAGUE_1"], 1);
    // Ben won no prize but is told too, because the event is public.
    EXPECT_EQ(EventOf(ben, EventType::EndSeason)["publicEvent"], true);
    Restart();
    const Json stats = Get(ava, "/user/ranking/get/last-season-stats")["results"];
    EXPECT_EQ(stats["rank"], 1);
    EXPECT_EQ(stats["cups"], 5000);
    // Rank 0 stands for having had no place in that season.
    EXPECT_EQ(Get(ben, "/user/ranking/get/last-season-stats")["results"]["rank"], 0);
    EXPECT_EQ(Get(ben, "/user/ranking/get/last-season-winners")["results"]["rankings"][0], stats);
}

} // namespace
} // namespace DevServer

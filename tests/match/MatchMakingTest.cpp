/*
 * Runs the search for a rival against a scripted server whose replies to the board polls and the
 * user lookup are failed or edited, then checks whether the pop-up leads into a match or gives up.
 * Tests reach the menu first, since the search starts there, and move time by hand with Advance,
 * so the time limits are exact. Searches that must fail end in one shared check of the closed
 * pop-up, the analytics event and the stopped polling.
 */
#include "devserver/Server.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/ui/UIManager.h"
#include "match/GameManager.h"
#include "match/matchmaking/MatchMakingPopUp.h"
#include "support/game/MatchGameTest.h"
#include "support/game/Player.h"

namespace {

using testing::ElementsAre;

class MatchMaking : public MatchGameTest {
protected:
    static Tessaron::UI::MatchMakingPopUp& Page() { return *Hub().matchMakingPopUp.get(); }

    // The game id is read before the wait, while the search still runs. A failed ASSERT_TRUE
    // leaves only this helper, not the calling test.
    void ExpectGivenUpWithin(double seconds) {
        const QString gameId = TextOf(ServerMatch().id);
        ASSERT_TRUE(AdvanceUntil([] { return !Page().IsShowing(); }, seconds));
        EXPECT_THAT(platform.analytics.Named("Matching Failed"), ElementsAre(TextMap{{"Game ID", gameId}}));

        // An unchanged count after four more seconds shows that polling has stopped, not merely
        // that the pop-up has closed.
        const int polls = wire.Count("/fetch_board");
        Advance(4);
        EXPECT_EQ(wire.Count("/fetch_board"), polls);
        EXPECT_THAT(Player::Seen<Image>(Tessaron::ParticleManager::Instance()), testing::IsEmpty());
        EXPECT_FALSE(Hub().InMatch());
    }
};

TEST_F(MatchMaking, PollsPastErrorsAndPresentsTheOtherPlayer) {
    LaunchToMenu();
    DevServer::ScriptedPlayer rival = Backstage().AddPlayer("نگار");
    server.Player(rival.Id()).totalCups = 321;
    server.Player(rival.Id()).xp = 140;
    rival.Queue();
    // Two error replies and then a real one make the three fetches expected below.
    wire.Times(2, "/fetch_board").Reply(200, R"({"errorCode": 104})");

    StartSearch();
    AwaitThat("the rival", [] { return Page().RivalFound(); });
    EXPECT_EQ(wire.Count("/fetch_board"), 3);
    // The match must open between 2.5 and 3.5 seconds after the rival is found, leaving time to
    // see the rival's details.
    Advance(2.5);
    EXPECT_THAT(Player::SeenTexts(Page().mLeftPlayer), testing::UnorderedElementsAre("نگار", "3", "321"));
    EXPECT_FALSE(Hub().InMatch());
    Advance(1);
    EXPECT_TRUE(Hub().InMatch());
    EXPECT_EQ(Game().rivalUserId, rival.Id());
}

TEST_F(MatchMaking, LooksTheRivalUpOnlyOnceTheServerNamesIt) {
    LaunchToMenu();
    DevServer::ScriptedPlayer rival = Backstage().AddPlayer();
    rival.Queue();
    // The rival's seat is listed first with 0, then with null, then with no id at all.
    for (const std::optional<Json>& id : {std::optional<Json>(), std::optional<Json>(Json()), std::optional(Json(0))})
        wire.Once("/fetch_board").Edit([me = MyId(), id](Json& board) { NameNoRival(board, me, id); });

    StartSearch();
    AwaitThat("the rival", [] { return Page().RivalFound(); });
    // Three edited boards and the first untouched one make four.
    EXPECT_EQ(wire.Count("/fetch_board"), 4);
    ExpectLookedUpOnly(rival.Id());
    Advance(3.5);
    EXPECT_TRUE(Hub().InMatch());
    EXPECT_EQ(Game().rivalUserId, rival.Id());
}

TEST_F(MatchMaking, GivesUpWhenNobodyComesAndCanSearchAgain) {
    LaunchToMenu();
    wire.Always("/fetch_board").Edit([](Json& run) {
        run.Set("players", Json::Array({run["players"].Items().at(0)}));
    });
    StartSearch();
    const int deadline = server.CurrentEconomy().practiceOpponentDelaySeconds;
    // Brackets the moment of giving up: with a delay of 10, the pop-up is still up at 18 seconds
    // and gone by 21.5.
    Advance(deadline + 8);
    EXPECT_FALSE(Page().IsHiding());
    ExpectGivenUpWithin(3.5);

    // The rule applies to every fetch, so left in place it would starve the second search too.
    wire.ClearRules();
    StartMatch();
    EXPECT_EQ(Game().CurrentGameRunDto.id, ServerMatch().id);
}

TEST_F(MatchMaking, GivesUpWhenTheRivalCannotBeLookedUp) {
    LaunchToMenu();
    Backstage().AddPlayer().Queue();
    StartSearch();
    // A rival is queued, so here it is the lookup that fails, not the wait for an opponent.
    wire.Always("/api/user/info").Reply(500);
    ExpectGivenUpWithin(3);
}

TEST_F(MatchMaking, PlaysOnABoardThatNamesOnlyItsPlayers) {
    LaunchToMenu();
    // An empty key is one left out too; the key of the game's start stands.
    wire.Always("/fetch_board").Edit([](Json& board) {
        KeepOnlyPlayerIds(board);
        board.Set("encryption_key", "");
    });
    StartMatch();
    EXPECT_EQ(Game().CurrentGameRunDto.id, ServerMatch().id);
    ASSERT_TRUE(AwaitMyTurn());
    PlayWord(Backstage().WeakWord(MyId()));
    EXPECT_EQ(ServerMatch().moveIndex, 1);
}

TEST_F(MatchMaking, RefusesARunWhoseMatchKeyCannotBeUsed) {
    LaunchToMenu();
    Backstage().AddPlayer().Queue();
    // Well-formed Base64, but too short for the socket's cipher.
    wire.Always("/fetch_board").Edit([](Json& run) { run.Set("encryption_key", "c2hvcnQ="); });
    StartSearch();
    Advance(3);
    EXPECT_THAT(TakeUnobserved(), ElementsAre("The match key is not a usable key"));
    ExpectGivenUpWithin(server.CurrentEconomy().practiceOpponentDelaySeconds + 12);
    // The earlier call took the one message, so an empty list here means later polls with the same
    // key did not report it again.
    EXPECT_THAT(TakeUnobserved(), testing::IsEmpty());
}

} // namespace

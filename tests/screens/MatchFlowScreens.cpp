/*
 * Plays two matches from the menu to the result, one won and one given up, with a picture at each
 * stage. Waits for an event bring the match to a known point, and the fixed advance after each
 * wait picks the moment of the animation.
 */
#include "devserver/Server.h"
#include "foundation/ui/UIManager.h"
#include "match/hud/HudPage.h"
#include "match/matchmaking/MatchMakingPopUp.h"
#include "match/result/ResultPopUp.h"
#include "screens/LongData.h"
#include "support/game/MatchGameTest.h"
#include "support/game/Player.h"

namespace {

using MatchFlowScreens = LongData::Tour<MatchGameTest>;

TEST_F(MatchFlowScreens, FromSearchToVictory) {
    SignIn();
    // Has to follow SignIn, which writes the long figures: xp goes from 16500 to 40 before the
    // launch.
    Me().xp = 40;
    LaunchToMenu();
    StartSearch();
    Advance(2.5);
    Picture("match-searching");
    AwaitThat("the rival", [] { return Hub().matchMakingPopUp->RivalFound(); });
    Advance(1.5);
    Picture("match-found");

    AwaitMatch();
    WinMatch();
    Advance(0.2);
    Picture("match-won-flying");
    Advance(7);
    Picture("match-won");
    EXPECT_TRUE(Player::CanTap(Result().backBtn));
}

TEST_F(MatchFlowScreens, GivingUp) {
    SignIn();
    LaunchToMenu();
    StartMatchAs(DevServer::Side::Blue);
    Player::PressBack();
    Advance(0.5);
    Picture("match-give-up");
    Player::TapKey("TITLE_GAME_GIVE_UP");
    Advance(3.2);
    Picture("match-castle-falls");
    AwaitResult();
    Advance(5);
    Picture("match-lost");
    EXPECT_TRUE(Player::SeesKey("MESSAGE_GAME_LOSE"));
}

} // namespace

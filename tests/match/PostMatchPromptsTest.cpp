/*
 * Checks when the prompts to register and to rate the game open after a match. The thresholds are
 * configured before launch, then each call to After sets the player's record, runs both rules and
 * reports the prompt on screen. Earlier prompts and the clock influence later results, even across
 * a restart, so the order of calls within a test matters.
 */
#include "accounts/profile/Profile.h"
#include "devserver/Server.h"
#include "foundation/ui/UIManager.h"
#include "match/result/ResultPopUp.h"
#include "support/game/MatchGameTest.h"
#include "support/game/Player.h"

namespace {

constexpr double Day = 24 * 3600;

enum class Prompt { None, Register, RateUs };

class PostMatchPrompts : public MatchGameTest {
protected:
    /// Wins, matches, the end of the repeat window in hours and its start in days.
    void LaunchWith(const QString& registration, const QString& rating) {
        server.SetConfiguration("PROPERTY_ALARM_REGISTER", registration);
        server.SetConfiguration("PROPERTY_ALARM_RATE_US", rating);
        LaunchToMenu();
    }

    /// Runs both rules as the result page does, and leaves whatever they open on screen.
    Prompt After(int wins, int losses, bool won) {
        // Closes a prompt left by the previous call, which would otherwise be counted as this
        // one's result.
        Hub().popUp->Hide();
        Me().stats = {.wins = wins, .losses = losses};
        Profile::Instance()->GetMedalsFromServer([won] {
            Result().registerPopRules.Calculate(won);
            Result().rateUsPopUpRules.Calculate(won);
        });
        // The rules run in the callback of the medals request, so time must pass before a prompt
        // can be seen.
        Advance(2);
        if (Player::SeesKey("MESSAGE_RESULT_REGISTER"))
            return Prompt::Register;
        return Player::SeesKey("MESSAGE_RESULT_LIKE_GAME") ? Prompt::RateUs : Prompt::None;
    }
};

TEST_F(PostMatchPrompts, RegistrationComesAtAThresholdAndAgainOnlyForAWinInsideTheWindow) {
    LaunchWith("[3, 10, 72, 2]", "[99]");
    EXPECT_EQ(After(4, 5, true), Prompt::None);
    // Four wins and six losses reach the threshold of 10 matches; the 9 before and the 11 after do
    // not.
    EXPECT_EQ(After(4, 6, false), Prompt::Register);
    EXPECT_EQ(After(5, 6, true), Prompt::None);

    // 60 hours lies between the window's start at 48 and its end at 72; the later jump of 74.4
    // hours overshoots it.
    platform.clock.Jump(2.5 * Day);
    Restart();
    AwaitMenu();
    EXPECT_EQ(After(5, 7, false), Prompt::None);
    EXPECT_EQ(After(6, 7, true), Prompt::Register);
    platform.clock.Jump(3.1 * Day);
    EXPECT_EQ(After(7, 7, true), Prompt::None);
}

TEST_F(PostMatchPrompts, RatingNeedsAWinAndGoesBeforeRegistration) {
    LaunchWith("[3, 50, 72, 2]", "[3, 50, 72, 2]");
    // Three wins satisfy both rules, and rating takes precedence. The same three wins after a loss
    // leave only registration.
    EXPECT_EQ(After(3, 0, true), Prompt::RateUs);
    Player::TapKey("TITLE_RESULT_LIKE_YES");
    Advance(1);
    EXPECT_TRUE(Hub().RateUsPopUp.IsShowing());
    // After hides only Hub().popUp, so this one is closed here.
    Hub().RateUsPopUp.base->Hide();

    EXPECT_EQ(After(3, 1, false), Prompt::Register);
}

TEST_F(PostMatchPrompts, AnUnhappyPlayerIsLedToSupportAndOneWhoVotedIsLeftAlone) {
    SignIn();
    Me().phone = "09120000000";
    LaunchWith("[1, 1, 72, 0]", "[1, 1, 72, 0]");
    EXPECT_EQ(After(0, 1, false), Prompt::None);
    ASSERT_EQ(After(1, 1, true), Prompt::RateUs);
    Player::TapKey("TITLE_RESULT_LIKE_NO");
    Player::TapKey("TITLE_RESULT_TELL_US");
    EXPECT_TRUE(Hub().WebViewPopUp.IsShowing());

    // The vote is recorded before the restart, so it has to survive it.
    Result().rateUsPopUpRules.VotedDone();
    Restart();
    AwaitMenu();
    EXPECT_EQ(After(2, 1, true), Prompt::None);
}

} // namespace

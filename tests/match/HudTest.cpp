/*
 * Checks the controls around the board in a match: the answer with its two buttons, the timer, the
 * power-ups, the marks for time-outs and the chat. Each test opens a board, taps or calls the page
 * directly and compares asked, the list of what the page wanted sent. Time passes only through
 * Advance, so the pauses can be tested close to their limits.
 */
#include "home/cosmetics/EmojiesRefrence.h"
#include "support/game/BoardTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HudTest : public BoardTest {
protected:
    void SetUp() override { Open(); }

    static Tessaron::UI::Hud::AnswerClass& Answer() { return *Hud().answerClass; }
    static Tessaron::UI::Hud::ChatClass& Chat() { return *Hud().mPlayer1->mChat; }

    // The deck has to be replaced before Initialize, which fills the slots from it. The short wait
    // lets the chat finish opening.
    static void OpenChatWith(const std::vector<QString>& emoji) {
        EmojiesRefrence::Instance()->emojiInDeck = emoji;
        Chat().Initialize();
        Player::Tap(Chat().ChatBtn);
        Advance(0.4);
    }
};

} // namespace

TEST_F(HudTest, AWordIsReportedAsItGrowsAndSentFromTwoLettersOn) {
    TapLetters("P");
    EXPECT_FALSE(Answer().mSendBtn->Interactable());
    TapLetters("LH");
    Player::Tap(Answer().mClearBtn);
    EXPECT_EQ(LettersIn(ItemState::Select), "LP");
    Player::Tap(Answer().mSendBtn);

    // Every change reports the whole word so far, not the letter alone. P, L and H are the cells
    // 37, 33 and 25, and taking the H back reports 37,33 once more.
    EXPECT_THAT(asked,
                ElementsAre("progress 37", "progress 37,33", "progress 37,33,25", "progress 37,33", "confirm 37,33"));
    EXPECT_FALSE(Answer().mSendBtn->Interactable());
    EXPECT_FALSE(Answer().mClearBtn->Interactable());
}

TEST_F(HudTest, OnlyALongHoldOfTheBackKeyClearsTheWord) {
    const QVector3D key = Answer().mClearBtn->WorldPosition();
    TapLetters("PLHE");
    // A swipe that ends where it began is a hold. One of 1.5 s takes back a single letter, one of
    // 3 s the whole word.
    Player::Swipe(key, key, 1.5);
    Advance(1);
    EXPECT_EQ(Answer().Answer(), "PLH");

    Player::Swipe(key, key, 3);
    EXPECT_EQ(Answer().Answer(), "");
    EXPECT_THAT(Board().GetSelectedTiles(), IsEmpty());
}

TEST_F(HudTest, TheTimerOnlyShortensRingsOnTheOwnTurnAndRunsOutOnce) {
    const Node* alarm = Hud().timerClass->mAlaramGo;
    Hud().SetTimer(10);
    Hud().SetPassedTime(6);
    // Six of ten seconds are gone, so four remain. The later report of only two would give eight,
    // and the timer must not grow.
    Hud().SetPassedTime(2);
    EXPECT_EQ(Hud().RemainTime(), 4);
    EXPECT_FALSE(alarm->ActiveSelf());
    Advance(1.5);
    EXPECT_TRUE(alarm->ActiveSelf());
    // Well past the end of the time, to show that it is reported once and not again.
    Advance(4);
    EXPECT_THAT(asked, ElementsAre("time out"));

    GiveTurn(false);
    Hud().SetTimer(2);
    // Leaves a tenth of a second, when the alarm would have been ringing long ago on the player's
    // own turn.
    Advance(1.9);
    EXPECT_FALSE(alarm->ActiveSelf());
    EXPECT_TRUE(Player::SeesKey("TITLE_COMMON_RIVAL_TURN"));
}

TEST_F(HudTest, PowerUpsCoolDownAcrossTurns) {
    const Button* hint = Hud().board->hintBtn;
    const Button* reset = Hud().timerClass->extraTimeBtn;
    Player::Tap(hint);
    Player::Tap(reset);
    EXPECT_THAT(asked, ElementsAre("hint", "reset time"));

    // Passing the turn to the rival and back must not shorten the cool-down: both buttons still
    // wait at 9.5 s and are free at 10.5 s.
    GiveTurn(false);
    GiveTurn(true);
    Advance(9.5);
    EXPECT_FALSE(hint->Interactable() || reset->Interactable());
    Advance(1);
    EXPECT_TRUE(hint->Interactable() && reset->Interactable());
}

TEST_F(HudTest, EachTimeOutIsStampedOnceAndTooManyDoNoHarm) {
    for (const int count : {1, 1, 9})
        Hud().RivalTimeOut(count);
    EXPECT_EQ(platform.audio.TimesHeard("TimeOut"), 3);
    // The marks belong to the rival, so the player's own side stays unmarked.
    EXPECT_FALSE(Hud().mPlayer1->timeOutMarks->mTimeOutIcon.first()->ActiveSelf());
}

TEST_F(HudTest, TilesWaitWhileTheConnectionTextShowsButTheFlagDoesNot) {
    Hud().ShowConnectionText(true);
    TapLetters("P");
    // Giving up must stay possible without a connection, while the tap on P before it leaves no
    // progress message.
    Player::Tap(Hud().giveUpBtn);
    EXPECT_THAT(asked, ElementsAre("exit"));
    Hud().ShowConnectionText(false);
    TapLetters("P");
    EXPECT_EQ(Answer().Answer(), "P");
}

TEST_F(HudTest, AnEmojiIsSentShownAndFollowedByAPause) {
    OpenChatWith({"EMOJI_GONE", "EMOJI_2", "EMOJI_1"});
    // The unknown code gets no slot and leaves no gap, so EMOJI_2 moves up to the first one.
    EXPECT_EQ(std::ranges::count_if(Chat().emojisItem, &Node::ActiveSelf), 2);
    Player::Tap(Chat().emojisItem.first()->mSendBtn);
    EXPECT_THAT(asked, ElementsAre("EMOJI_2"));

    Advance(1);
    const Image* bubble = Hud().mPlayer1->mEmojie->icon;
    EXPECT_TRUE(Player::CanSee(bubble) && bubble->Sprite().contains("EMOJI_2"));
    // Sending closes the chat and blocks its button until the bubble has gone, about five seconds
    // after the tap.
    EXPECT_FALSE(Chat().IsShowing() || Chat().ChatBtn->Interactable());
    Advance(4.1);
    EXPECT_FALSE(Player::CanSee(bubble));
    EXPECT_TRUE(Chat().ChatBtn->Interactable());
}

TEST_F(HudTest, AMutedPlayerSendsNothing) {
    OpenChatWith({"EMOJI_1"});
    Player::Tap(Chat().ignorChatBtn);
    Player::Tap(Chat().emojisItem.first()->mSendBtn);
    Advance(0.5);

    EXPECT_THAT(asked, IsEmpty());
    // A sent emoji would have closed the chat; here it stays open and says why nothing went out.
    EXPECT_TRUE(Chat().IsShowing());
    EXPECT_TRUE(Player::SeesKey("TITLE_GAME_CHAT_MUTED"));
    EXPECT_TRUE(Hud().mPlayer1->mChatState->ActiveSelf());
}

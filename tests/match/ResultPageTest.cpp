/*
 * Plays matches against a scripted rival, ends them by the rival's exit or the player's own
 * surrender, and reads the page that follows: title, rewards, description, friend button, balances
 * and level bar. Account and economy values are set before the launch, and a scripted reply before
 * the step that asks for it. Where another match follows, the page is left first. The remaining
 * tests change one circumstance each, such as a late or failed profile reload, and check that the
 * page still tells the right match.
 */
#include "devserver/Server.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/menu/MainMenuPage.h"
#include "match/GameManager.h"
#include "match/result/ResultPopUp.h"
#include "match/states/end/FinishedGame.h"
#include "support/game/MatchGameTest.h"
#include "support/game/Player.h"

namespace {

using DevServer::MessageType;
using DevServer::Side;
using Helpers::StringHelper::MoneyFormat;
using Tessaron::GameCore::GameRunDto;
using testing::ElementsAre;

class ResultPage : public MatchGameTest {
protected:
    // The order is cups, coins, experience, and the values are the texts on screen, so
    // expectations compare strings such as "20" rather than numbers.
    static QStringList Rewards() {
        const auto* rewards = Result().mResult;
        return {rewards->mCupCountTxt->GetText(), rewards->mCoinCountTxt->GetText(), rewards->mXpTxt->GetText()};
    }

    /// The rival leaves a match that the client takes for one of this type.
    void WinAs(Tessaron::GameType type) {
        // The type has to be in place before the exit, because the result belongs to the match as
        // it stood when it ended.
        DevServer::ScriptedPlayer rival = StartMatchAs(Side::Red);
        Game().GameType = type;
        rival.Say(MessageType::FastExit);
        AwaitResult();
    }
};

TEST_F(ResultPage, AMatchThatNeverBeganIsCalledOffWithoutRewards) {
    LaunchToMenu();
    Backstage().AddPlayer().Queue(false);
    StartSearch();
    AwaitThat(
        "the result page", [] { return Result().IsShowing(); }, 60);
    EXPECT_EQ(Result().mTitleTxt->GetText(), "بازی برگزار نشد!");
    EXPECT_EQ(Result().mResult->descriptionTxt->GetText(), "حریف نتونست به بازی وصل بشه !");
    EXPECT_THAT(Rewards(), ElementsAre("0", "0", "0"));
    LeaveResult();

    // An ordinary win straight afterwards shows that the text of the called-off match does not
    // stick to the page.
    WinAs(Tessaron::GameType::Normal);
    EXPECT_EQ(Result().mResult->descriptionTxt->GetText(), Game().GameConfigData.winMessage);
}

TEST_F(ResultPage, AFriendlyMatchPaysBelowTheDailyLimitAndWhenTheCountIsUnknown) {
    // Set before the launch; this is where the "1" in the paid rewards below comes from.
    server.CurrentEconomy().normal.winnerXp = 1;
    LaunchToMenu();
    // Plays one friendly win with the given reply to the count request and returns the three
    // rewards followed by the description. It ends on the home tab, so that it can be called
    // again.
    const auto playFriendly = [this](const QString& countReply) {
        wire.Once("/today-friendly-match-count/").Reply(200, countReply);
        WinAs(Tessaron::GameType::Friendly);
        EXPECT_FALSE(Result().mAddToFriendBtn->ActiveSelf());
        // The texts are collected while the page is up, before it is left.
        QStringList shown = Rewards() << Result().mResult->descriptionTxt->GetText();
        LeaveResult();
        OpenTab(Menu().mHome);
        return shown;
    };
    // Five friendly matches already counted today pay nothing, and the description says why.
    EXPECT_THAT(playFriendly(R"({"results": 5})"),
                ElementsAre("0", "0", "0", "در هر روز تعداد محدودی بازی دوستانه شامل سکه و امتیاز میشه!"));
    // Four is still below the limit. The second reply is not JSON, so the count stays unknown and
    // the match is paid as if it were below.
    for (const char* reply : {R"({"results": 4})", "<html>"})
        EXPECT_THAT(playFriendly(reply), ElementsAre("20", "30", "1", testing::_)) << reply;
}

TEST_F(ResultPage, TellsTheMatchThatEndedThoughTheNextIsPreparedMeanwhile) {
    LaunchToMenu();
    DevServer::ScriptedPlayer rival = StartMatchAs(Side::Red);
    // Both values are replaced further down when the next match is prepared, so they are kept here
    // for the comparison.
    const QString rivalName = Game().rivalInfo.PName;
    const QString winMessage = Game().GameConfigData.winMessage;
    rival.Say(MessageType::FastExit);
    // This state is the gap the test needs: the match is over, but the page has not been awaited
    // yet.
    AwaitThat("the end", [] { return Game().IsIn<Tessaron::Manager::FinishedGame>(); });
    const int ended = Game().CurrentGameRunDto.id;

    // The next match, a friendly one against someone else, is prepared before the page shows.
    GameRunDto next = Game().CurrentGameRunDto;
    next.id = ended + 1;
    Game().SetGameData(next, Tessaron::GameType::Friendly);
    Game().rivalInfo.PName = "someone else";
    // If both matches had the same message, the check of the description could not tell which one
    // the page used.
    ASSERT_NE(Game().GameConfigData.winMessage, winMessage);
    AwaitResult();

    EXPECT_EQ(Result().mGameIDTxt->GetText(), QString("G/U :  %1 / %2").arg(ended).arg(MyId()));
    EXPECT_EQ(Result().mLeftPlayer->mNameTxt->GetText(), rivalName);
    EXPECT_EQ(Result().mResult->descriptionTxt->GetText(), winMessage);
    // After a friendly match the button is hidden, so seeing it proves that the page did not take
    // the type of the next match.
    EXPECT_TRUE(Result().mAddToFriendBtn->ActiveSelf());
    LeaveResult();
    EXPECT_EQ(Menu().lastSelectedCat, Menu().mHome);
}

TEST_F(ResultPage, OffersTheRivalsCardAndFriendshipOnlyForARivalWithAnId) {
    LaunchToMenu();
    // The rival without an id comes first, so the second round also shows that the hidden controls
    // come back.
    for (const bool named : {false, true}) {
        DevServer::ScriptedPlayer rival = StartMatchAs(Side::Red);
        if (!named)
            Game().SetRivalUserId(0);
        rival.Say(MessageType::FastExit);
        AwaitResult();
        EXPECT_EQ(Result().mShowRivalInfo->ActiveSelf(), named);
        EXPECT_EQ(Result().mAddToFriendBtn->ActiveSelf(), named);
        LeaveResult();
    }
}

TEST_F(ResultPage, CountsUpToWhatTheAccountHoldsThoughTheReloadLandsLate) {
    SignIn();
    Me().totalCups = 40;
    LaunchToMenu();
    // Seconds on the way to the server and back: past the end's patience, and within it.
    for (const double seconds : {4.0, 1.0}) {
        StartMatch();
        // Taken anew in each round, since the first loss has already raised the total.
        const int cupsBefore = Me().totalCups;
        wire.SlowSocket(2, 1);
        // The delay applies in each direction, so the reload takes about 8 seconds in the first
        // round and 2 in the second.
        wire.Once("/api/user/info").Delay(seconds).DelayAnswer(seconds);
        GiveUpMatch();
        // A loss gives cups too, so the count must move.
        ASSERT_GT(Me().totalCups, cupsBefore);
        const auto* balances = Result().mCurrency;
        AwaitThat(
            "the account's cups", [&] { return balances->mCupTxt->GetText() == MoneyFormat(Me().totalCups); }, 20);
        // The balance might match for a moment and then move on, so it is read again after the
        // count has had time to settle.
        Advance(3);
        EXPECT_EQ(balances->mCupTxt->GetText(), MoneyFormat(Me().totalCups)) << seconds;
        EXPECT_EQ(balances->mCoinTxt->GetText(), MoneyFormat(Me().coins)) << seconds;
        // The delays would otherwise carry over into leaving the page and into the next round's
        // match.
        wire.SlowSocket(0, 0);
        LeaveResult();
    }
}

TEST_F(ResultPage, ShowsWithoutTheProfileAndSurvivesAFailedRivalCard) {
    LaunchToMenu();
    StartMatch();
    // The rule stays in force for repeated requests too, so the page has to show without ever
    // getting the profile.
    wire.Always("/api/user/info").Reply(500);
    GiveUpMatch();

    Player::Tap(Result().mShowRivalInfo);
    Advance(1);
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
    EXPECT_TRUE(Player::SeesKey("ERROR_COMMON_GENERAL"));
    // Back must close only the error message; the result page behind it stays.
    Player::PressBack();
    EXPECT_FALSE(Result().IsHiding());
    LeaveResult();
}

TEST_F(ResultPage, ALevelUpFillsTheBarToItsEndAndStartsItAgain) {
    SignIn();
    // Level 2 begins at 50, so 40 is close enough for one win to cross it.
    Me().xp = 40;
    LaunchToMenu();
    WinAs(Tessaron::GameType::Normal);
    const auto* own = Result().mRightPlayer;
    // The bar is full only briefly, so the highest fill is collected on each poll of the
    // condition, not read afterwards.
    double fullest = 0;
    AwaitThat("the next level", [&] {
        fullest = std::max(fullest, own->mSlider->FillAmount());
        return own->mLevelTxt->GetText() == "2";
    });
    EXPECT_GT(fullest, 0.98);
    // By the time the level text changes, the bar has already started again from its beginning.
    EXPECT_LT(own->mSlider->FillAmount(), 0.05);
    Advance(2.5);
    // The win brings the total to 80, and level 2 runs from 50 to 130, so the bar rests at 30 / 80
    // = 0.375.
    EXPECT_NEAR(own->mSlider->FillAmount(), (80.0 - 50) / (130 - 50), 0.02);
}

TEST_F(ResultPage, ABeginnersSecondLossOffersTheVideoOnce) {
    LaunchToMenu();
    for (int loss = 1; loss <= 3; ++loss) {
        StartMatchAs(Side::Red);
        GiveUpMatch();
        LeaveResult();
        ASSERT_EQ(Player::SeesKey("MESSAGE_RESULT_HOW_TO_PLAY"), loss == 2) << loss;
        if (loss == 2) {
            // The link is followed and the offer is then closed, so that it does not stand in the
            // way of the third match.
            Player::TapText("لینک");
            Player::TapText("بستن");
        }
    }
    // One address after three losses confirms that the link was opened a single time.
    EXPECT_THAT(platform.device.openedUrls, ElementsAre("https://example.org/tessaron/videos/how-to-play"));
}

} // namespace

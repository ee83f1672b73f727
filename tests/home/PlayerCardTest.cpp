/*
 * Checks the player card for the own player and for another one: statistics, medals, friend
 * buttons and what remains when replies fail. ShowMe and ShowInhabitant open the same card object,
 * so values of one player could linger when the other is shown, and several tests open both in
 * turn. The helpers wait a moment for the replies before the card is read.
 */
#include "accounts/profile/Profile.h"
#include "devserver/stage/Stage.h"
#include "foundation/text/StringHelper.h"
#include "home/card/AchievementsPopUp.h"
#include "home/medals/AchievmentsProgressPopUp.h"
#include "home/medals/HonorsTab.h"
#include "social/friends/FriendsService.h"
#include "support/game/GameTest.h"

using Helpers::StringHelper::FractionFormat;
using Helpers::StringHelper::PercentFormat;

namespace {

using namespace Tessaron::UI;

class PlayerCardTest : public GameTest {
protected:
    static constexpr int Inhabitant = 1001;

    static AchievementsPopUp& Card() { return *Hub().AchievmentsPopUp.get(); }
    // Returns the card's own list, so the entries show whoever was opened last.
    static const QList<HonorItemController*>& WinMedals() {
        return qobject_cast<HonorsTab*>(Card().honorsTab)->mWinItems->tiers;
    }

    static void ShowMe(TabType tab) {
        Card().ShowMe(tab);
        Advance(1.5);
    }

    static void ShowInhabitant() {
        Card().ShowByData({.id = Inhabitant}, "Leaderboard");
        Advance(1.5);
    }
};

TEST_F(PlayerCardTest, SharesRoundHalvesToTheEvenNeighbour) {
    LaunchToMenu();
    const struct {
        int wins, losses;
        int won, lost;
        double lostPart;
    } cases[] = {{3, 1, 75, 25, 0.25}, {0, 0, 0, 0, 0}, {5, 3, 62, 38, 0.375}};

    for (const auto& each : cases) {
        Me().stats = {.wins = each.wins, .losses = each.losses};
        ShowMe(TabType::Stat);
        EXPECT_EQ(Card().userInfo->winPercentTxt->GetText(), PercentFormat(each.won));
        EXPECT_EQ(Card().userInfo->losePercentTxt->GetText(), PercentFormat(each.lost));
        // The image is filled by the share of losses, and unrounded: 0.375, not 0.38.
        EXPECT_DOUBLE_EQ(Card().userInfo->winStatImg->FillAmount(), each.lostPart);
    }
}

TEST_F(PlayerCardTest, OnlyTheOwnCardShowsProgressOrChangesTheProfile) {
    LaunchToMenu();
    // With 27 wins and milestones at 10, 50 and 100, the first tier is reached, the second is
    // under way and the third is locked.
    wire.Always("/stat/medals").Edit([](Json& reply) {
        reply.Set("results",
                  Json::Parse(R"({"winCounter": 27, "medals": {"1": 1}, "mileStones": {"1": [10, 50, 100]}})"));
    });

    ShowMe(TabType::Stat);
    const Json ownStatistics = Profile::Instance()->Stats;
    Player::Tap(Card().honorsTab->btn);
    EXPECT_TRUE(WinMedals()[0]->icon->Sprite().endsWith("win-1-active.svg"));
    EXPECT_TRUE(WinMedals()[1]->icon->Sprite().endsWith("win-2-progress.svg"));
    EXPECT_TRUE(WinMedals()[2]->icon->Sprite().endsWith("win-3-locked.svg"));
    EXPECT_EQ(WinMedals()[1]->valueTxt->GetText(), FractionFormat(27, 50));
    // Measured from zero, not from the milestone before: 27 / 50 = 0.54.
    EXPECT_DOUBLE_EQ(WinMedals()[1]->valueImg->FillAmount(), 0.54);

    ShowInhabitant();
    Player::Tap(Card().honorsTab->btn);
    // The tier that showed progress on the own card appears as locked on another player's.
    EXPECT_TRUE(WinMedals()[1]->icon->Sprite().endsWith("win-2-locked.svg"));
    EXPECT_FALSE(WinMedals()[1]->progressRoot->ActiveSelf());
    // Guards the comparison below, which two empty sets of statistics would also pass.
    EXPECT_GT(ownStatistics.Size(), 0);
    EXPECT_EQ(Profile::Instance()->Stats, ownStatistics);
}

TEST_F(PlayerCardTest, AnotherPlayersMedalExplainsItselfAndTheBackKeyUndoesEachStep) {
    LaunchToMenu();
    ShowInhabitant();
    Player::Tap(Card().honorsTab->btn);
    Player::Tap(WinMedals()[1]->mBtn);
    Advance(1);
    // Searched in the pop-up alone, so a 25 elsewhere on the card does not count.
    EXPECT_TRUE(Player::Sees("25", Hub().AchievmentsProgressPopUp.base));

    Player::PressBack();
    // The back key closes the medal's explanation and leaves the card. The card's own button then
    // has to clear the last back action.
    EXPECT_TRUE(Card().IsOpen());
    Player::Tap(Card().backBtn);

    EXPECT_FALSE(Card().IsOpen());
    EXPECT_FALSE(BackManager::Instance()->HaveAction());
}

TEST_F(PlayerCardTest, AfterARemovalTheCardOffersToAddThePlayerAgain) {
    LaunchToMenu();
    server.Backstage().MakeFriends(MyId(), Inhabitant);
    // The friendship was made on the server, so the client has to fetch its list before the card
    // can offer the right button.
    Await(Tessaron::Server::FriendsService::Instance()->GetMyFriends());
    ShowInhabitant();
    EXPECT_FALSE(Player::CanSee(Card().addFriendBtn));

    Player::Tap(Card().removeFriendBtn);
    Player::TapKey("TITLE_COMMON_YES");
    Advance(2);

    EXPECT_FALSE(server.Backstage().AreFriends(MyId(), Inhabitant));
    EXPECT_TRUE(Card().IsOpen());
    EXPECT_TRUE(Player::CanSee(Card().addFriendBtn));
    EXPECT_FALSE(Player::CanSee(Card().removeFriendBtn));
}

TEST_F(PlayerCardTest, AFriendRequestSaysWhetherItWasSent) {
    LaunchToMenu();
    // The first case scripts a refusal; the null one sets no rule, so the stage server answers the
    // request itself.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"errorCode": 114, "message": "", "results": ""})", "MESSAGE_FRIENDS_EXISTS_IN_LIST"},
        {nullptr, "MESSAGE_FRIENDS_REQUEST_SENT"}};
    for (const auto& [refusal, message] : cases) {
        SCOPED_TRACE(message);
        if (refusal)
            wire.Once("/add-friend-request").Reply(200, refusal);
        ShowInhabitant();
        Player::Tap(Card().addFriendBtn);
        EXPECT_TRUE(AdvanceUntil([&] { return Player::SeesKey(message, Hub().GameMessagePopUp); }));
        EXPECT_FALSE(Card().IsOpen());
        // Lets the message pass before the next round opens the card again.
        Advance(4);
    }
    EXPECT_EQ(wire.Count("/add-friend-request"), 2);
}

TEST_F(PlayerCardTest, BrokenRepliesShowNothingOfThePlayerBefore) {
    LaunchToMenu();
    for (const char* body :
         {R"({"errorCode": 1})", R"({"errorCode": 0, "results": {}})", R"({"results": "{"})", "<p>"}) {
        SCOPED_TRACE(body);
        // The order matters: without the rule of the last round the other player's card loads
        // properly, and only then are the statistics broken. The own card therefore opens over
        // real values that it has to clear.
        wire.ClearRules();
        ShowInhabitant();
        wire.Always("/user/stat/").Reply(200, body);

        ShowMe(TabType::Stat);
        EXPECT_TRUE(Player::SeesKey("MESSAGE_CARD_NOTHING"));
        EXPECT_EQ(Card().userInfo->winPercentTxt->GetText(), PercentFormat(0));

        Player::Tap(Card().honorsTab->btn);
        Player::Tap(WinMedals()[0]->mBtn);
        // A medal without data must not open an explanation when tapped.
        EXPECT_FALSE(Hub().AchievmentsProgressPopUp.IsShowing());
        EXPECT_TRUE(WinMedals()[0]->icon->Sprite().endsWith("locked.svg"));
    }

    wire.Always("/dynamic-assets").Reply(500);
    Player::Tap(Card().awardsTab->btn);
    Advance(1.5);
    EXPECT_TRUE(Player::SeesKey("MESSAGE_CARD_NOTHING"));
    // The failed request must also take the loading overlay away, or it would catch the following
    // touches.
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
}

} // namespace

/*
 * Pushes a level-up from the server to a running game and follows the window that opens, from its
 * tiles to the claim. The player's xp is set before the launch, the event opens the window, and
 * the claim's reply decides whether it closes with a reward, closes without one or can be tried
 * again.
 */
#include "shop/rewards/LevelUpPopUp.h"

#include "home/cosmetics/AvatarsRefrence.h"
#include "home/cosmetics/EmojiesRefrence.h"
#include "server/config/ConfigManager.h"
#include "support/game/GameTest.h"

using namespace Tessaron::UI;

namespace {

constexpr auto ClaimRoute = "/give-levelup-prize";

class LevelUpPopUpTest : public GameTest {
protected:
    static LevelUpPopUp& PopUp() { return *Hub().LevelUpPopUp.get(); }

    void LaunchWithXp(int xp) {
        SignIn();
        Me().xp = xp;
        LaunchToMenu();
    }

    void LevelUp() {
        server.PushEvent(MyId(), DevServer::EventType::LevelUp);
        ASSERT_TRUE(AdvanceUntil([] { return PopUp().IsShowing(); }));
    }
};

TEST_F(LevelUpPopUpTest, FillsTwoRowsAndRemembersWhatIsNew) {
    LaunchWithXp(140);
    const CosmeticRef secondAvatar = AvatarsRefrence::Instance()->GetAvatarItem("AVATAR_9");
    // The unlock levels are changed before the event, since the window collects its new items when
    // it opens.
    secondAvatar->unlockLevel = 3;
    EmojiesRefrence::Instance()->GetEmojiItemByName("EMOJI_7")->unlockLevel = 3;
    LevelUp();
    Advance(1.3);
    // The button is still locked here, so the other tests wait two seconds before they tap it.
    EXPECT_FALSE(PopUp().mClaimBtn->Interactable());

    // Two avatars and one emoji fill the first row, and the chat has the second to itself.
    // Together they are the four names checked below.
    EXPECT_EQ(Player::Seen<LevelUpEmojiItem>(PopUp().coinItem->parentItem()).size(), 3U);
    EXPECT_EQ(Player::Seen<LevelUpChatItem>(PopUp().secondParent).size(), 1U);
    EXPECT_TRUE(secondAvatar->bought);
    EXPECT_THAT(PopUp().itemName, testing::UnorderedElementsAre("AVATAR_8", "AVATAR_9", "EMOJI_7", "CHAT_5"));
    // With the avatars gone the first name left is an emoji, and the claim then leads to the Emoji
    // tab.
    PopUp().RemoveCatalogue("AVATAR_");
    EXPECT_EQ(PopUp().itemName, (QStringList{"EMOJI_7", "CHAT_5"}));

    Player::Tap(PopUp().mClaimBtn);
    Advance(1);
    EXPECT_EQ(Hub().ProfilePage->currentTab, ProfilePage::ProfileTabs::Emoji);
}

TEST_F(LevelUpPopUpTest, ARefusedClaimClosesItWithoutAReward) {
    LaunchWithXp(60);
    LevelUp();
    // The refusal comes as an errorCode inside a 200, so the status alone does not tell a paid
    // claim.
    wire.Once(ClaimRoute).Reply(200, R"({"errorCode": 1})");
    Advance(2);
    Player::Tap(PopUp().mClaimBtn);
    Advance(1);

    EXPECT_TRUE(Player::SeesKey("ERROR_COMMON_NOT_APPLICABLE"));
    EXPECT_FALSE(PopUp().IsShowing());
    EXPECT_TRUE(platform.analytics.Named("Level_Up_Claim").empty());
}

TEST_F(LevelUpPopUpTest, ShowsItsTilesAndReportsTheClaimWithoutAConfiguredCoinPrize) {
    LaunchWithXp(140);
    // Removed after the launch, which would otherwise have had the entry, and before the window
    // looks for it.
    std::erase_if(Tessaron::Server::ConfigManager::Instance()->Configs,
                  [](const auto& entry) { return entry.code == "PROPERTY_LEVEL_UP_COIN_PRIZE"; });
    LevelUp();
    Advance(2);
    EXPECT_FALSE(Player::Seen<LevelUpEmojiItem>(PopUp().coinItem->parentItem()).empty());

    Player::Tap(PopUp().mClaimBtn);
    Advance(1);
    EXPECT_FALSE(PopUp().IsShowing());
    EXPECT_EQ(platform.analytics.Named("Level_Up_Claim").size(), 1U);
}

TEST_F(LevelUpPopUpTest, AClaimWithoutAnAnswerCanBeTriedAgain) {
    LaunchWithXp(60);
    LevelUp();
    const int coins = Me().coins;
    // A reply that is not JSON settles nothing, so the window has to stay for a second tap. The
    // rule covers one request, and the second claim pays the prize once.
    wire.Once(ClaimRoute).Reply(200, "<html>");
    Advance(2);
    Player::Tap(PopUp().mClaimBtn);
    Advance(1);
    Player::Tap(PopUp().mClaimBtn);
    Advance(1);
    EXPECT_EQ(Me().coins, coins + server.CurrentEconomy().levelUpCoins);
}

} // namespace

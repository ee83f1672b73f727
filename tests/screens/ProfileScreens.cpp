/*
 * Pictures the collection, the purchase pop-ups, the medal and award card, and the reward
 * animations. SetUp signs in, replaces part of the long data with small figures and launches to
 * the menu, so each test starts there. Tests then move through the pages by taps and the back
 * button, which makes their steps depend on one another: a pop-up left open would cover what the
 * next step taps. Shoot lets the animation run before each picture.
 */
#include "foundation/text/Localize.h"
#include "home/card/AchievementsPopUp.h"
#include "home/card/awards/AwardItemController.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/medals/AchievmentRecievedAnimate.h"
#include "home/medals/HonorItemController.h"
#include "screens/LongData.h"
#include "shop/cosmetics/BuyItemPopUp.h"
#include "shop/rewards/LevelUpPopUp.h"
#include "support/game/Collection.h"
#include "support/game/GameTest.h"

namespace {

using namespace Tessaron::UI;
using Collection::Cell;
using Collection::Page;

class ProfileScreens : public LongData::Tour<GameTest> {
protected:
    void SetUp() override {
        SignIn();
        // These lines come after SignIn, which would overwrite the xp with its long value, and
        // before the launch that loads the account. Name and coins keep their long values.
        Me().xp = 140;
        Me().stats = {.wins = 3, .losses = 2, .streak = 2, .bestStreak = 2};
        Me().awards = {{"AWARD_LEAGUE_1", 2}, {"AWARD_CHALLENGE", 1}};
        LaunchToMenu();
    }

    // Every picture taken through here is 1.2 seconds after the last action, one delay for pages
    // and pop-ups alike.
    void Shoot(const QString& name) {
        Advance(1.2);
        Picture(name);
    }
};

TEST_F(ProfileScreens, Collection) {
    Hub().LevelUpPopUp->itemName = {"AVATAR_8"};
    OpenTab(Menu().mProfile);
    Shoot("profile-avatars");
    Player::Tap(Cell("AVATAR_21").moneyPanel->btn);
    Shoot("profile-buy-avatar");
    Player::PressBack();
    Shoot("profile-prices");
    Player::Tap(Page().mProfile->mEditAvatarBtn1);
    Shoot("profile-picker");
    Player::PressBack();
    Advance(1);

    Collection::Open(Page().emoji);
    Player::Tap(Cell("EMOJI_4").selectBtn);
    Shoot("profile-emoji");
    Collection::Preview("EMOJI_4");
    Shoot("profile-emoji-preview");

    Collection::Open(Page().chat);
    Shoot("profile-phrases");
    Player::Tap(Cell("CHAT_12").coinPanel->btn);
    Shoot("profile-buy-phrase");
    Player::PressBack();
    Collection::Preview("CHAT_4");
    Shoot("profile-phrase-preview");
}

TEST_F(ProfileScreens, CheckedPurchase) {
    OpenTab(Menu().mProfile);
    // Both rules are set after the tab has opened, so its own loading is not disturbed. They hold
    // for every later request, so a repeated one fares no better and the purchase is still
    // undecided when the picture is taken.
    wire.Always("/purchase-orders").DropAnswer();
    wire.Always("/static-assets").Drop();
    Player::Tap(Cell("AVATAR_13").coinPanel->btn);
    Advance(1);
    Player::Tap(Hub().BuyItemPopUp->mBuyBtn);
    Advance(0.5);
    Picture("profile-avatar-checking");
}

TEST_F(ProfileScreens, Card) {
    // The cups that the player has earned two medals, as the server would have counted them after a match.
    wire.Always("/stat/medals").Edit([](Json& reply) {
        Json results = reply["results"];
        Json medals = results["medals"];
        // Only the entry "2" changes; the rest of the server's reply stays as it came.
        medals.Set("2", 2);
        results.Set("medals", medals);
        reply.Set("results", results);
    });
    AchievementsPopUp& card = *Hub().AchievmentsPopUp.get();
    card.ShowMe(TabType::Achievements);
    Shoot("card-medals");
    Player::Tap(Player::Seen<HonorItemController>().front()->mBtn);
    Shoot("card-medal-progress");
    Player::PressBack();
    Player::Tap(card.awardsTab->btn);
    Advance(1);
    // Index 1 needs two award items in view, and SetUp gives the player two kinds of award.
    Player::Tap(Player::Seen<Items::AwardItemController>().at(1)->btn);
    Shoot("card-awards");

    // Fills the same card with another player's data, without a request for that player in this
    // test. The Latin name checks the layout with text that runs the other way.
    card.ShowByData({.id = 1001,
                     .avatarName = "AVATAR_9",
                     .cups = 320,
                     .totalCups = 4810,
                     .xp = 2600,
                     .display_name = LongData::LatinName},
                    "Leaderboard");
    Shoot("card-statistics");
    Player::Tap(card.honorsTab->btn);
    Shoot("card-other-medals");
}

TEST_F(ProfileScreens, Rewards) {
    Hub().AchievmentRecievedAnimate->ShowMedal(4, 2, Localize("TITLE_UI_CLAIM_MEDAL"));
    Shoot("reward-medal");
    Player::TapKey("TITLE_UI_CLAIM_MEDAL");
    // Exactly one event is expected, so a claim that is reported twice fails as well as one that
    // is not reported.
    EXPECT_EQ(platform.analytics.Named("Achievement_Claim").size(), 1U);
    Hub().AchievmentRecievedAnimate->ShowLeaguePrize(AvatarsRefrence::Instance()->GetAvatars("AVATAR_22"), 0, 0,
                                                     Localize("TITLE_COMMON_AVATAR"), true);
    Shoot("reward-avatar");
    Hub().AchievmentRecievedAnimate->ShowLeaguePrize("کم نمیارم", Localize("TITLE_COMMON_CHAT"));
    Shoot("reward-phrase");
}

} // namespace

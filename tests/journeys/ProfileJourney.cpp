/*
 * Walks through the player's own profile: first the card with its statistics, medals and awards,
 * then the deck of emojis and chat lines. The card test prepares the account before the launch and
 * reads the values back tab by tab. The deck test changes the deck in the collection and looks at
 * what the chat offers in a match, once in the same run of the app and once after a restart.
 */
#include "foundation/text/StringHelper.h"
#include "home/card/AchievementsPopUp.h"
#include "home/card/awards/AwardItemController.h"
#include "home/medals/AchievmentsProgressPopUp.h"
#include "home/medals/HonorItemController.h"
#include "home/tab/HomePage.h"
#include "match/hud/HudPage.h"
#include "support/game/Collection.h"
#include "support/game/MatchGameTest.h"

namespace {

using namespace Tessaron::UI;
using ProfileJourney = MatchGameTest;

TEST_F(ProfileJourney, TheCardShowsStatisticsMedalsAndAwards) {
    SignIn();
    // The card adds the two up: 3 wins and 1400 losses are 1,403 matches. The tab shows more texts
    // than those named below, hence the superset.
    Me().stats = {.wins = 3, .losses = 1400};
    Me().awards = {{"AWARD_LEAGUE_1", 2}, {"AWARD_LEAGUE_2", 1}};
    LaunchToMenu();

    Player::Tap(HomePage::Instance()->mProfileBtn);
    Advance(1.5);
    const AchievementsPopUp& card = *AchievementsPopUp::Instance();
    EXPECT_TRUE(Player::Sees(Me().name, &card));
    EXPECT_THAT(Player::SeenTexts(card.statisticsTab), testing::IsSupersetOf({"1,403", "3", "1,400", "-"}));
    // On the player's own card there is nobody to befriend, so neither button may show.
    EXPECT_FALSE(Player::CanSee(card.addFriendBtn) || Player::CanSee(card.removeFriendBtn));

    Player::Tap(card.honorsTab->btn);
    EXPECT_TRUE(Player::Sees(Helpers::StringHelper::FractionFormat(3, 5), card.honorsTab));
    Player::Tap(Player::Seen<HonorItemController>().front()->mBtn);
    // The slider shows the same progress as the fraction on the tab: 3 of 5 is 0.6.
    EXPECT_DOUBLE_EQ(Hub().AchievmentsProgressPopUp->mSlider->FillAmount(), 0.6);
    Player::Tap(Hub().AchievmentsProgressPopUp->backBtn);
    EXPECT_EQ(platform.analytics.Named("Self_Profile_Visit").size(), 2U);

    Player::Tap(card.awardsTab->btn);
    Advance(1.5);
    const auto awards = Player::Seen<Items::AwardItemController>();
    ASSERT_EQ(awards.size(), 5U);
    // A count shows only from two on, so the award owned once adds no text.
    EXPECT_EQ(Player::SeenTexts(card.awardsTab), QStringList("x2"));
    EXPECT_FALSE(awards[1]->placeHolderImg->Grey());
    EXPECT_TRUE(awards[2]->placeHolderImg->Grey());
    EXPECT_FALSE(awards[4]->placeHolderImg->Texture().isNull());
    // Different parents mean that the third and the fourth award stand in different rows.
    EXPECT_NE(awards[2]->parentItem(), awards[3]->parentItem());

    Player::Tap(awards[1]->btn);
    Player::Tap(awards[4]->btn);
    // Only the award tapped last shows its name; the second tap takes away the text of the first.
    EXPECT_TRUE(Player::SeenTexts(awards[1]).isEmpty());
    EXPECT_TRUE(Player::Sees("جام حامی", awards[4]));
}

TEST_F(ProfileJourney, AChangedDeckIsWhatTheNextMatchOffersEvenAfterARestart) {
    LaunchToMenu();
    OpenTab(Menu().mProfile);
    Collection::Open(Collection::Page().emoji);
    Collection::PutInDeck("EMOJI_5", 1);
    Collection::Open(Collection::Page().chat);
    Collection::PutInDeck("CHAT_4", 2);
    OpenTab(Menu().mHome);

    // The first round plays with the deck as just changed and restarts at its end, so the second
    // round sees what was stored.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        StartMatch();
        const auto* chat = Hud().mPlayer1->mChat;
        Player::Tap(chat->ChatBtn);
        Advance(0.5);
        QStringList offered;
        // Keeps only the file name of each icon. EMOJI_5 was put at index 1, so it comes second
        // and the other three slots keep what they had.
        for (const auto* slot : chat->emojisItem)
            offered << slot->mIcon->Sprite().section('/', -1);
        EXPECT_THAT(offered, testing::ElementsAre("EMOJI_1.svg", "EMOJI_5.svg", "EMOJI_3.svg", "EMOJI_13.svg"));
        EXPECT_TRUE(Player::Sees("بازی خوبی بود", chat->Root));
        Restart();
        AwaitMenu();
    }
}

} // namespace

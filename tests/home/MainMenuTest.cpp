/*
 * Drives the main menu with taps, swipes and the back key, and checks that pager, footer and back
 * actions agree afterwards. A test launches to the menu, acts through the fixture's helpers and
 * usually ends in ExpectOn, which waits for loading before it compares panel position, selected
 * category and visible tab body. With the default time zone the panels run shop 0, profile 1, home
 * 2, leaderboard 3, friends 4; with Europe/Berlin they are profile 0, home 1, friends 2. The zone
 * has to be set before the launch or restart that is to use it.
 */
#include "foundation/text/Localize.h"
#include "foundation/ui/BackManager.h"
#include "home/medals/AchievmentRecievedAnimate.h"
#include "home/tab/HomePage.h"
#include "match/words/HistoryPopUp.h"
#include "platform/widgets/ScrollView.h"
#include "shop/rewards/FreeCoinPopUp.h"
#include "social/history/GameHistoryPopUp.h"
#include "support/game/GameTest.h"

#include <QQmlEngine>

using namespace Player;
using Tessaron::UI::MenuCategory;

namespace {

class MainMenu : public GameTest {
protected:
    static Pagivane& Pager() { return *Menu().footer->mScrollSnap; }

    // The stroke is centred on the origin: Drag(-300, 2) runs from x 150 to x -150 in two seconds.
    // A positive dx leads towards lower panel indexes. The extra second lets the pager snap before
    // anything is checked.
    static void Drag(float dx, double seconds, float dy = 0) {
        Swipe({-dx / 2, -dy / 2, 0}, {dx / 2, dy / 2, 0}, seconds);
        Advance(1);
    }

    /// Lets a tab finish loading, so that no busy overlay takes the next touch.
    static void Settle() {
        Advance(1);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's
        // later checks still run.
        ASSERT_TRUE(AdvanceUntil([] { return !Hub().mLoadingPopUp->IsShowing(); }));
    }

    // The position is compared exactly, so the pager must have come to rest: panel 2 means the
    // content stands two full widths to the left.
    static void ExpectOn(int panel, const MenuCategory* tab) {
        Settle();
        EXPECT_EQ(Pager().content->x(), -panel * Pager().width());
        EXPECT_EQ(Menu().lastSelectedCat, tab);
        EXPECT_EQ(tab->btn->image->Alpha(), 1);
        int place = 0;
        // All tab nodes stay active and just the body of the current one is shown. The children
        // have to stand in panel order, since their place is what is compared with panel.
        for (Node* node : Pager().content->Children()) {
            EXPECT_TRUE(node->ActiveInHierarchy());
            EXPECT_EQ(static_cast<Tessaron::UI::MenuTab*>(node)->body->ActiveInHierarchy(), place++ == panel);
        }
    }

    /// Covers the home tab with a list that is one long button.
    static ScrollView* AddList() {
        QQmlComponent source(qmlEngine(&Menu()));
        // The high z puts the list over the page's own buttons, and the tall button leaves enough
        // height to scroll.
        source.setData("import QtQuick; import Tessaron.Platform; import Tessaron.Foundation\n"
                       "ScrollList { anchors.fill: parent; z: 99; Button { width: 1080; height: 6000 } }",
                       {});
        return Instantiate<ScrollView>(&source, Menu().mHome->home->body);
    }
};

TEST_F(MainMenu, TheFooterLeadsToEachTabAndBackLeadsHome) {
    LaunchToMenu();
    ExpectOn(2, Menu().mHome);
    // Compares the whole list of records, so a second visit would fail as well. It has to come
    // before the loop, which opens the shop itself.
    EXPECT_EQ(platform.analytics.Named("Visit_Shop"), (std::vector<TextMap>{{{"From", "shop_tab"}}}));

    const std::map<int, const MenuCategory*> tabs{
        {0, Menu().mShop}, {1, Menu().mProfile}, {3, Menu().mLeaderboard}, {4, Menu().mFriends}};
    for (const auto& [panel, tab] : tabs) {
        int raised = 0;
        // Declared after raised and therefore destroyed before it at the end of each round, so the
        // counter outlives its listener.
        Scope listener;
        Pager().PageEvent(static_cast<Pagivane::Tab>(panel)).Add(&listener, [&] { ++raised; });
        Tap(tab->btn);
        EXPECT_EQ(raised, 1);
        ExpectOn(panel, tab);
        EXPECT_EQ(Menu().mHome->btn->image->Alpha(), 0);
        PressBack();
        ExpectOn(2, Menu().mHome);
    }
    EXPECT_FALSE(BackManager::Instance()->HaveAction());
    // Taps on the footer make no switching sound; drags do, as the next test counts.
    EXPECT_EQ(platform.audio.TimesHeard("SwitchTabs"), 0);
}

TEST_F(MainMenu, ASlowDragSnapsToTheNearestPanelAndAFlickMovesOne) {
    LaunchToMenu();
    // Slow drags go by distance: 300 falls back to the panel it left, 700 carries over to the
    // neighbour.
    Drag(-300, 2);
    ExpectOn(2, Menu().mHome);
    Drag(700, 3);
    ExpectOn(1, Menu().mProfile);
    // A short, fast stroke of 200 is enough to turn one panel, although a slow 300 was not.
    Drag(200, 0.1);
    ExpectOn(0, Menu().mShop);
    // Shop is the first panel, so a further flick the same way has nowhere to go.
    Drag(600, 0.1);
    ExpectOn(0, Menu().mShop);
    Drag(-900, 0.15);
    ExpectOn(1, Menu().mProfile);
    // One sound for each of the five drags, including the two that ended on the panel they began
    // on.
    EXPECT_EQ(platform.audio.TimesHeard("SwitchTabs"), 5);
}

TEST_F(MainMenu, SidewaysBelongsToThePagerAndUpAndDownToTheListUnderTheFinger) {
    LaunchToMenu();
    ScrollView* list = AddList();
    int taps = 0;
    list->findChild<Button*>()->onClick.Add(&scope, [&] { ++taps; });

    // Mostly vertical: the list scrolls and the pager must not take the sideways 150.
    Drag(150, 0.3, 600);
    ExpectOn(2, Menu().mHome);
    EXPECT_GT(list->Offset().y(), 300);

    // Starting at 1000 instead of the top leaves room both ways, so a list that wrongly followed
    // the finger would show it.
    list->SetOffset({0, 1000});
    Drag(600, 0.3, 150);
    ExpectOn(1, Menu().mProfile);
    EXPECT_NEAR(list->Offset().y(), 1000, 20);
    EXPECT_EQ(taps, 0);

    OpenTab(Menu().mHome);
    // Proves that the button can be hit, so the zero above means that neither drag counted as a
    // tap.
    TapAt({});
    EXPECT_EQ(taps, 1);
}

TEST_F(MainMenu, APagerThatIsCaughtOnItsWayTakesTheFooterBackWithIt) {
    LaunchToMenu();
    Tap(Menu().mProfile->btn);
    // Follows the tap without settling, so the pager is still moving. From a resting profile tab a
    // slow 300 would snap back to profile; home is reached because the drag catches the pager
    // before it arrives.
    Drag(-300, 2);
    ExpectOn(2, Menu().mHome);
}

TEST_F(MainMenu, ComingBackAtOnceShowsTheHomeTab) {
    LaunchToMenu();
    Menu().ShowShop(false);
    // The selected category and the pager's target can differ at this moment: the footer says shop
    // while the target is still home.
    EXPECT_EQ(Menu().lastSelectedCat, Menu().mShop);
    EXPECT_EQ(Pager().TargetPanel, 2);

    OpenTab(Menu().mProfile);
    Menu().Hide();
    Advance(0.3);
    Menu().ShowHomePage();
    ExpectOn(2, Menu().mHome);
}

TEST_F(MainMenu, APageThatOpensWhileThePagerGoesHomeKeepsItsWayBack) {
    LaunchToMenu();
    OpenTab(Menu().mProfile);
    PressBack();
    // Comes straight after the back key, while the pager is travelling. Its arrival must not
    // remove the back action of the page opened meanwhile, or the next back press would ask to
    // leave the app.
    Tap(Menu().mHome->home->mGiftBtn);
    Advance(2);
    ASSERT_TRUE(Hub().FreeCoinPopUp.IsShowing());

    PressBack();
    Advance(2);
    EXPECT_FALSE(Hub().FreeCoinPopUp.IsShowing());
    ExpectOn(2, Menu().mHome);
    EXPECT_FALSE(Hub().popUp->IsShowing()) << "back asked to leave the app";
}

TEST_F(MainMenu, TheBackKeyClosesTheSettingsAndTheOwnPlayerCard) {
    LaunchToMenu();
    const Tessaron::UI::HomePage* home = Menu().mHome->home;
    const std::pair<Button*, PageManager*> popUps[] = {{home->header->mSettingBtn, Hub().mSettingPopUp.base},
                                                       {home->mProfileBtn, Hub().AchievmentsPopUp.base}};
    for (const auto& [opener, page] : popUps) {
        SCOPED_TRACE(page->objectName().toStdString());
        Tap(opener);
        Settle();
        ASSERT_TRUE(page->IsShowing());
        PressBack();
        Advance(1);
        EXPECT_FALSE(page->IsShowing());
        EXPECT_FALSE(Hub().popUp->IsShowing()) << "back asked to leave the app";

        // The second round closes the page with its own button, which has to take the page's back
        // action along. A leftover would swallow a later back press.
        Tap(opener);
        Settle();
        Tap(page->backBtn);
        Advance(1);
        EXPECT_FALSE(BackManager::Instance()->HaveAction());
    }
}

TEST_F(MainMenu, TheBackKeyClosesTheRewardOverlay) {
    LaunchToMenu();
    PageManager* overlay = Hub().AchievmentRecievedAnimate.base;
    const auto show = [] { Hub().AchievmentRecievedAnimate->ShowMedal(1, 1, Localize("TITLE_UI_CLAIM_MEDAL")); };
    show();
    Settle();
    PressBack();
    Advance(1);
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_FALSE(Hub().popUp->IsShowing()) << "back asked to leave the app";

    show();
    Settle();
    Tap(Hub().AchievmentRecievedAnimate->mHideBtn);
    Advance(1);
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_FALSE(BackManager::Instance()->HaveAction());
}

TEST_F(MainMenu, TheCoinChipLeadsToTheShopOnlyWhereThereIsOne) {
    // Looked up at each call, so that no pointer taken before Restart is used after it.
    const auto plus = [] { return Menu().mHome->home->header->mPlusBtn; };
    LaunchToMenu();
    Tap(plus());
    ExpectOn(0, Menu().mShop);

    platform.device.timeZoneId = "Europe/Berlin";
    Restart();
    AwaitMenu();
    EXPECT_FALSE(Menu().mHome->home->header->CanBuyCoins());
    EXPECT_FALSE(CanSee(plus()));
}

TEST_F(MainMenu, BackClosesTheWordHistoryAndThenTheGameHistoryOpenedWhileThePagerGoesHome) {
    LaunchToMenu();
    OpenTab(Menu().mProfile);
    PressBack();
    Tap(Menu().mHome->home->mGameHistroyBtn);
    Advance(2);
    ASSERT_TRUE(Hub().GameHistoryPopUp.IsShowing());
    // As a row of the list opens it.
    Hub().HistoryPopUp->Show(0);
    Advance(1);
    ASSERT_TRUE(Hub().HistoryPopUp.IsShowing());

    PressBack();
    Advance(1);
    EXPECT_FALSE(Hub().HistoryPopUp.IsShowing());
    EXPECT_TRUE(Hub().GameHistoryPopUp.IsShowing());
    PressBack();
    Advance(1);
    EXPECT_FALSE(Hub().GameHistoryPopUp.IsShowing());
    EXPECT_FALSE(Hub().popUp->IsShowing()) << "back asked to leave the app";
    ExpectOn(2, Menu().mHome);
}

TEST_F(MainMenu, OutsideIranThereAreThreeTabs) {
    platform.device.timeZoneId = "Europe/Berlin";
    LaunchToMenu();
    ExpectOn(1, Menu().mHome);
    for (const Node* entry :
         Menu().settingEntries + QList{Menu().shopFooter, Menu().leaderboardFooter, Menu().instagram, Menu().telegram,
                                       Menu().registerEntry, Menu().gameRulesAparat})
        EXPECT_FALSE(entry->ActiveSelf());

    // Without a shop tab the request must leave the pager at home, which is panel 1 here.
    Menu().ShowShop(true);
    ExpectOn(1, Menu().mHome);
    Tap(Menu().mProfile->btn);
    ExpectOn(0, Menu().mProfile);
    Tap(Menu().mFriends->btn);
    ExpectOn(2, Menu().mFriends);
}

TEST_F(MainMenu, AHandLeavesOnlyItsButtonTappableOnce) {
    Launch();
    AwaitMenu();
    const Node* hand = Hub().inGameTutorial->mFooterTutorialClass->mHand;
    const Node* roadHand = Hub().inGameTutorial->mHomePageTutorial->mHand;
    Hub().CheckForShowLeagueTutorial();
    EXPECT_TRUE(CanSee(roadHand) && SeesKey("MESSAGE_HOME_HINT_ROAD"));
    // The footer hint replaces the road hint, so two hands are not shown together.
    Hub().ShowLevelUpTutorial();
    EXPECT_EQ(TappableButtons(), std::vector{Menu().mProfile->btn});
    EXPECT_NEAR(hand->WorldPosition().x(), Menu().mProfile->btn->WorldPosition().x(), 1);
    EXPECT_TRUE(SeesKey("MESSAGE_MENU_HINT_PROFILE"));
    EXPECT_FALSE(CanSee(roadHand) || SeesKey("MESSAGE_HOME_HINT_ROAD"));

    OpenTab(Menu().mProfile);
    EXPECT_FALSE(SeesKey("MESSAGE_MENU_HINT_PROFILE"));
    // Once the profile has been opened, asking again must not bring the hand back.
    Hub().ShowLevelUpTutorial();
    EXPECT_FALSE(CanSee(hand));
    Settle();
    OpenTab(Menu().mHome);
    // The road hint was merely set aside and returns with the home tab. The tap below shows that
    // it does not block the footer.
    EXPECT_TRUE(CanSee(roadHand));
    Tap(Menu().mProfile->btn);
    ExpectOn(1, Menu().mProfile);
}

} // namespace

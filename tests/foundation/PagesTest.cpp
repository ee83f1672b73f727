/*
 * Plays through pages, pop-ups and the Back key in a launched game. Hub holds the pages,
 * BackManager the stack of Back actions, and the tests tap, press and advance the clock as a
 * player would. Most checks concern timing and precedence: what still counts as showing, which
 * message wins over another and what happens to a request made while the screen is taken.
 */
#include "foundation/text/Localize.h"
#include "foundation/ui/BackManager.h"
#include "home/settings/VPNPopUp.h"
#include "platform/scene/Screen.h"
#include "support/game/GameTest.h"

using namespace Player;
using Tessaron::UI::PopUpType;

namespace {

class PagesTest : public GameTest {
protected:
    void SetUp() override { LaunchEmpty(); }

    /// A page that only shows and hides.
    static PageManager& PlainPage() { return *Hub().ForceUpdatePopUp.base; }
};

TEST_F(PagesTest, APageCountsAsShowingUntilItsHideDelayHasPassed) {
    PageManager& page = PlainPage();
    int animationEnds = 0;
    page.OnShowAnimationEnd.Add(&scope, [&] { ++animationEnds; });
    // Drops the events of the launch, so that the list compared below holds just this page's
    // visit.
    platform.analytics.events.clear();

    page.Show();
    // Showing a page that already shows must neither log a second visit nor raise the end of the
    // animation twice.
    page.Show();
    Advance(1);
    EXPECT_EQ(animationEnds, 1);
    EXPECT_EQ(platform.analytics.Named("Visit_Scenes"), (std::vector<TextMap>{{{"To_Scene", "ForceUpdatePopUp"}}}));

    page.Hide();
    Advance(0.5);
    // At 0.5 s the page still counts as showing, so this Show has no effect and the running hide
    // goes on; by 0.7 s the page is gone.
    page.Show();
    EXPECT_TRUE(page.IsShowing());
    Advance(0.2);
    EXPECT_FALSE(page.IsShowing());
    EXPECT_FALSE(CanSee(page.mAnimator));
}

TEST_F(PagesTest, APageGivenAsATemplateIsBuiltOnceWhenFirstNeeded) {
    const PageSlot& slot = Hub().VPNPopUp.base;
    // Asking whether the page shows must not build it, as the null just below confirms.
    EXPECT_FALSE(Hub().VPNPopUp.IsShowing());
    EXPECT_EQ(slot.IfBuilt(), nullptr);

    // The conversion to a pointer is what builds the page; converting again gives the same one.
    PageManager* page = slot;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(static_cast<PageManager*>(slot), page);
    // Placed and wired as the scene places and wires the pages it builds itself.
    EXPECT_EQ(page->parentItem(), Hub().SplashPage.base.IfBuilt()->parentItem());
    page->Show();
    Advance(1);
    EXPECT_TRUE(CanSee(page->mAnimator));
    Tap(Hub().VPNPopUp->hideBtn);
    Advance(1);
    EXPECT_FALSE(page->IsShowing());
}

TEST_F(PagesTest, APageWhoseBuildFailedIsBuiltAtTheNextReach) {
    QQmlComponent source(qmlEngine(&Hub()));
    // Its copy is no page, which the build refuses.
    source.setData("import QtQuick\nItem {}", QUrl("qrc:/Broken.qml"));
    QQuickItem layer;
    // The slot takes the address of a pointer to the layer. Layer and pointer are declared before
    // the slot, so they are still there when it is destroyed.
    QQuickItem* const layerRef = &layer;
    PageSlot slot;
    slot.Assign(&source, &layerRef, "mended");
    EXPECT_THROW(slot.Get(), Error);

    // The same component gets new content. A slot that remembered its failure would throw again
    // here and not build the page.
    source.setData("import Tessaron.Platform\nBehaviour {}", QUrl("qrc:/Mended.qml"));
    const Component* page = slot.Get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentItem(), &layer);
    EXPECT_EQ(slot.Get(), page);
}

TEST_F(PagesTest, HidingAHiddenPageDoesNotCloseItsNextShow) {
    // A hide that started its delay on a hidden page would close the page within the second after
    // the Show.
    PlainPage().Hide();
    PlainPage().Show();
    Advance(1);
    EXPECT_TRUE(CanSee(PlainPage().mAnimator));
}

TEST_F(PagesTest, BackRunsTheNewestActionAndThenAsksToLeave) {
    QStringList closed;
    BackManager::Instance()->AddBack([&] { closed << "first"; });
    // An empty action still uses up a press: the three presses run "second", nothing and "first",
    // and the question about leaving is not yet asked.
    BackManager::Instance()->AddBack({});
    BackManager::Instance()->AddBack([&] { closed << "second"; });
    for (int presses = 0; presses < 3; ++presses)
        PressBack();
    EXPECT_EQ(closed, (QStringList{"second", "first"}));
    EXPECT_FALSE(Hub().popUp->IsShowing());

    // With the stack empty, Back asks whether to leave. Continue answers no, so the next Back has
    // to ask again, and the app quits after the tap on Exit and not before.
    PressBack();
    TapKey("TITLE_COMMON_CONTINUE");
    PressBack();
    Advance(1);
    EXPECT_FALSE(platform.device.quitRequested);
    TapKey("TITLE_UI_EXIT");
    EXPECT_TRUE(platform.device.quitRequested);
}

TEST_F(PagesTest, BackWaitsWhileTheWebViewShows) {
    BackManager::Instance()->AddBack([] { FAIL(); });
    Hub().WebViewPopUp.base->Show();
    BackManager::Instance()->ApplyBackAll();
    // The action must be neither run nor dropped: a count of 1 means it is still waiting.
    EXPECT_EQ(BackManager::Instance()->ActionCount(), 1);
}

TEST_F(PagesTest, AnErrorDialogStaysAboveTheBusyOverlayAndSurvivesTheBackKey) {
    Hub().NetworkError();
    Hub().mLoadingPopUp->Show();
    // Back must leave the dialog open, or there would be no retry button to tap next.
    PressBack();
    TapKey("TITLE_COMMON_RETRY");
    Advance(1);
    EXPECT_FALSE(Hub().popUp->IsShowing());
    EXPECT_FALSE(Hub().mLoadingPopUp->IsShowing());
}

TEST_F(PagesTest, ANoticeReplacesAQuestionButGivesWayToTheNoConnectionPage) {
    Hub().NetworkError();
    // The notice takes over the pop-up of the question, so the Yes button has to go and the button
    // for sending the log has to appear.
    Hub().ServerIsUpdating();
    Advance(0.5);
    EXPECT_TRUE(SeesKey("ERROR_COMMON_SERVER_IS_UPDATING"));
    EXPECT_FALSE(CanSee(Hub().popUp->mYesBtn));
    EXPECT_TRUE(CanTap(Hub().popUp->mSendLogBtn));

    Hub().ShowNoConnection();
    Hub().UnavailableServer();
    EXPECT_FALSE(SeesKey("ERROR_COMMON_SERVICE_UNAVAILABLE"));
}

TEST_F(PagesTest, OneShortMessageShowsAtATime) {
    Hub().CommonError();
    // This request comes while the first message shows and is dropped, not queued: at 1.9 s the
    // line still reads the general error.
    Hub().NeedCoin();
    const Text* line = Hub().GameMessagePopUp->mMessageTxt;
    Advance(1.9);
    EXPECT_EQ(line->GetText(), Localize("ERROR_COMMON_GENERAL"));
    EXPECT_NEAR(line->LocalPosition().y(), 100, 1);

    Advance(0.8);
    // At 1.9 + 0.8 = 2.7 s the first message is over, so the same request now gets through.
    Hub().NeedCoin();
    Advance(0.3);
    EXPECT_TRUE(SeesKey("ERROR_COMMON_INSUFFICIENT_COIN"));
    EXPECT_GT(line->WorldPosition().y(), Screen::Height() / 8);
}

TEST_F(PagesTest, OnlyTheMostImportantQueuedPopUpShowsOnceTheScreenIsFree) {
    QStringList shown;
    // The dialog keeps the screen taken, so the pop-ups queued below must wait, even for 3 s.
    Hub().NetworkError();
    Hub().AddPupUp(PopUpType::EndSeason, [&] { shown << "season"; });
    Hub().AddPupUp(PopUpType::LevelUp, [&] { shown << "level"; });
    Hub().AddPupUp(PopUpType::LevelUp, [&] { shown << "level again"; });
    Advance(3);
    EXPECT_TRUE(shown.isEmpty());

    Hub().popUp->Hide();
    Advance(1);
    // Of the four requests, this late one included, just the first level-up runs. The empty list
    // at the end shows that the others were dropped and will not appear later.
    Hub().AddPupUp(PopUpType::Events, [&] { shown << "event"; });
    Advance(2);
    EXPECT_EQ(shown, QStringList{"level"});
    EXPECT_TRUE(Hub().IsEmptyList());
}

} // namespace

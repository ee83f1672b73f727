/*
 * Takes two friendships from the first contact to a finished match and its line in the history,
 * once with the player asking and inviting and once with the friend doing so. The friend is a
 * scripted player on the server, so each of her steps has to wait until the app has done its part,
 * and the app's next step waits for her notice to appear. Both tests end in ExpectInHistory, which
 * starts on the result page of the match.
 */
#include "home/card/AchievementsPopUp.h"
#include "home/menu/MainMenuPage.h"
#include "home/tab/HomePage.h"
#include "social/friendly/FriendlyMatchRequestPopUp.h"
#include "social/friendly/FriendlyRequestPopUp.h"
#include "social/friends/FriendRequestItemController.h"
#include "social/friends/FriendsItemController.h"
#include "social/friends/FriendsPage.h"
#include "social/history/GameHistoryPopUp.h"
#include "support/game/MatchGameTest.h"

using namespace Player;
using namespace Tessaron::UI;

namespace {

class FriendsJourney : public MatchGameTest {
protected:
    void SetUp() override {
        SignIn();
        // Early in a high level, so that no level-up comes between the match and the history.
        Me().xp = 1901;
        LaunchToMenu();
    }

    // Lists are filled from the server, so this waits for a row and for the loading page to be
    // gone, as a row beneath it could not be tapped. It gives the first row by reference, which
    // holds only as long as the list keeps that row.
    template <class Row>
    static Row& AwaitRow() {
        AwaitThat("a row", [] { return !Seen<Row>().empty() && !Hub().mLoadingPopUp->IsShowing(); });
        return *Seen<Row>().front();
    }

    void ExpectInHistory(const QString& verdictKey) {
        // Events still waiting on the server could open a page over the menu on the way to the
        // history, so they are discarded first.
        Me().events.clear();
        LeaveResult();
        Advance(3);
        OpenTab(Menu().mHome);
        Tap(HomePage::Instance()->mGameHistroyBtn);
        const auto& row = AwaitRow<GameHistoryItem>();
        EXPECT_EQ(row.mLeftPlayer->mNameTxt->GetText(), "سارا");
        // The verdict is looked for inside the row only, so the same text elsewhere on the screen
        // does not count.
        EXPECT_TRUE(SeesKey(verdictKey, &row));
    }
};

TEST_F(FriendsJourney, FindBefriendInviteAndWin) {
    auto sara = Backstage().AddPlayer("سارا");
    OpenTab(Menu().mFriends);
    Advance(3);
    const FriendsHeader& header = *FriendsPage::Instance()->mHeader;
    Type(header.mIDInputField, QString::number(sara.Id()));
    Tap(header.mSearchFriendBtn);
    Tap(Hub().AchievmentsPopUp->addFriendBtn);
    Advance(1);

    // She can accept only after the tap on the add button has sent the request, which is what the
    // second before this is for.
    sara.AcceptFriendship(MyId());
    AwaitThat("the notice", [] { return Hub().FriendlyRequestPopUp.IsShowing(); });
    Tap(FriendsPage::Instance()->mMyFriends->btn);
    Tap(AwaitRow<FriendsItemController>().mPlayBtn);
    Advance(1);
    sara.AcceptInvitation(MyId());
    AwaitMatch();
    WinMatch(&sara);
    // Here the player sent the invitation, so the match counts as "Send"; in the other test it was
    // received and counts as "Receive".
    EXPECT_EQ(platform.analytics.Named("Friendly_Game_Start_Send").size(), 1);
    ExpectInHistory("TITLE_UI_WIN");
}

TEST_F(FriendsJourney, BeAskedBeInvitedAndLose) {
    auto sara = Backstage().AddPlayer("سارا");
    sara.RequestFriendship(MyId());
    AwaitThat("the notice", [] { return Hub().FriendlyRequestPopUp.IsShowing(); });
    Advance(0.5);
    Tap(Hub().FriendlyRequestPopUp->mBtn);
    Advance(2);
    Tap(AwaitRow<FriendRequestItemController>().mAcceptBtn);
    Advance(3);
    EXPECT_TRUE(Backstage().AreFriends(MyId(), sara.Id()));

    sara.Invite(MyId());
    AwaitThat("the invitation", [] { return Hub().FriendlyMatchRequestPopUp.IsShowing(); });
    Advance(0.5);
    Tap(Hub().FriendlyMatchRequestPopUp->mBtn);
    Advance(0.5);
    // The friend reports ready only after the invitation has been accepted on screen; the match is
    // awaited after that.
    sara.Say(DevServer::MessageType::Ready);
    AwaitMatch();
    LoseMatch(&sara);
    EXPECT_EQ(platform.analytics.Named("Friendly_Game_Start_Receive").size(), 1);
    ExpectInHistory("TITILE_UI_LOSE");
}

} // namespace

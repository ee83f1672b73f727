/*
 * Pictures the friends pages and the game history, each first empty and then filled. Friendships,
 * requests and invitations are made behind the scenes through Backstage and its players, while the
 * player's own side goes through taps. What others send arrives in its own time, so the tests wait
 * for the pop-up before going on.
 */
#include "home/menu/MainMenuPage.h"
#include "home/tab/HomePage.h"
#include "screens/LongData.h"
#include "social/friends/FriendsItemController.h"
#include "social/friends/FriendsPage.h"
#include "support/game/MatchGameTest.h"

using namespace Player;
using namespace Tessaron::UI;

namespace {

using FriendsScreens = LongData::Tour<MatchGameTest>;

TEST_F(FriendsScreens, ListsNoticesAndTheWaitingPage) {
    LaunchToMenu();
    OpenTab(Menu().mFriends);
    Advance(3);
    EXPECT_TRUE(SeesKey("MESSAGE_FRIENDS_YOU_DONT_HAVE_ANY_FRIEND"));
    Picture("friends-empty");

    auto sara = Backstage().AddPlayer(LongData::LatinName);
    Backstage().MakeFriends(MyId(), sara.Id());
    const auto inhabitants = Backstage().InhabitantIds();
    // Fills the list beyond a single friend. Taking the first eight requires at least that many
    // inhabitants.
    for (const int id : std::span(inhabitants).first(8))
        Backstage().MakeFriends(MyId(), id);
    Tap(FriendsPage::Instance()->mMyFriends->btn);
    Advance(2);
    Picture("friends-list");
    FriendsPage::Instance()->ShowShareTutorial(true);
    Advance(1);
    Picture("friends-invite-hint");
    TapAt({});

    // The first row's play button opens the waiting page, which is left again before the requests
    // below arrive.
    Tap(Seen<FriendsItemController>().at(0)->mPlayBtn);
    Advance(1.5);
    Picture("friends-waiting");
    PressBack();

    Backstage().AddPlayer("کیخسرودانا").RequestFriendship(MyId());
    AwaitThat("the notice", [] { return Hub().FriendlyRequestPopUp.IsShowing(); });
    Tap(FriendsPage::Instance()->mMyRequests->btn);
    Advance(2);
    Picture("friends-inbox");

    // Sara was made a friend above, so she can invite the player to a friendly match.
    sara.Invite(MyId());
    AwaitThat("the invitation", [] { return Hub().FriendlyMatchRequestPopUp.IsShowing(); });
    Advance(1);
    Picture("friends-invitation");
}

TEST_F(FriendsScreens, GameHistory) {
    LaunchToMenu();
    Tap(HomePage::Instance()->mGameHistroyBtn);
    Advance(1);
    Picture("history-empty");
    PressBack();
    Advance(1);

    // Giving up is the short way to a finished match, and it fixes the result as a loss, which the
    // list must then show.
    StartMatch();
    GiveUpMatch();
    LeaveResult();
    Tap(HomePage::Instance()->mGameHistroyBtn);
    Advance(1);
    EXPECT_TRUE(SeesKey("TITILE_UI_LOSE"));
    Picture("history-list");
}

} // namespace

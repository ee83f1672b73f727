import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home
import Tessaron.Shop
import Tessaron.Social

// The footer takes the bottom 180 units, and its selected button rises 30 more. The pager fills the rest: each tab is
// one panel of 1080 by 1740 to 2340, on the menu's own background, and draws its own header. The energy meter and the
// challenge panel belong to the home tab, which places them and exposes them by alias.
MainMenuPage {
    readonly property InGameTutorialClass hints: InGameTutorialClass {
        mFooterTutorialClass: bar.hint
        mHomePageTutorial: homeTab.leagueHint
    }

    anchors.fill: parent

    mAnimator: frame
    footer: bar
    mShop: ShopCategory { btn: bar.mStoreBtn; shop: shopTab }
    mProfile: ProfileCategory { btn: bar.mProfileBtn; mProfilePage: profileTab }
    mHome: HomeCategory { btn: bar.mGameBtnBtn; home: homeTab }
    mLeaderboard: LeaderboardCategory { btn: bar.mLeaderboardBtn; mLeaderboardPage: leaderboardTab }
    mFriends: FriendsCategory { btn: bar.mFriendBtn; friendPage: friendsTab }
    energySystemManager: homeTab.energyMeter
    homePageChallengeView: homeTab.challengePanel // qmllint disable type

    shopFooter: bar.mStoreBtn
    shopPage: shopTab
    leaderboardFooter: bar.mLeaderboardBtn
    leaderboardPage: leaderboardTab
    profileFooter: bar.mProfileBtn
    registerEntry: profileTab.registerEntry

    PageFrame {
        id: frame

        Pagivane {
            id: pager
            anchors { fill: parent; bottomMargin: bar.barHeight }
            content: panels

            Node {
                id: panels

                ShopPageUi { id: shopTab; objectName: "ShopPage"; mPagivane: pager }
                ProfilePageUi { id: profileTab; objectName: "ProfilePage"; mPagivane: pager }
                HomePageUi { id: homeTab; objectName: "HomePage"; mPagivane: pager }
                LeaderboardPageUi { id: leaderboardTab; objectName: "LeaderboardPage"; mPagivane: pager }
                FriendsPageUi { id: friendsTab; objectName: "FriendsPage"; mPagivane: pager; footerBadge: bar.friendsBadge }
            }
        }

        FooterHandlerUi {
            id: bar
            mScrollSnap: pager
        }
    }
}

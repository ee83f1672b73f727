import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

MainMenuPage {
    readonly property alias profileTab: profile
    readonly property InGameTutorialClass hints: InGameTutorialClass {
        mFooterTutorialClass: FooterTutorialClass {
            mProfile: FooterItemClass { item: profileItem }
            mFriend: FooterItemClass { item: friendsItem }
            mHand: hand
            mBlockPage: blocker
        }
        mHomePageTutorial: HomePageTutorial {
            mLeague: FooterItemClass { item: profileItem }
            mHand: hand
        }
    }

    anchors.fill: parent

    mAnimator: frame

    PageFrame {
        id: frame

        ProfilePageUi { id: profile }
        Node { id: profileItem }
        Node { id: friendsItem }
        Blocker { id: blocker; anchors.fill: parent; active: false }
        Node { id: hand; active: false }
    }
}

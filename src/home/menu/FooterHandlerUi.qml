import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

// It covers the whole menu, because a hint dims everything but the button that its hand points at.
FooterHandler {
    id: root

    readonly property int barHeight: 180
    readonly property alias friendsBadge: badge
    readonly property FooterTutorialClass hint: FooterTutorialClass {
        mProfile: FooterItemClass {
            item: profile
            handPosition: root.tipOver(store.active ? profile : store)
            sayKey: "MESSAGE_MENU_HINT_PROFILE"
        }
        mFriend: FooterItemClass { item: friends; handPosition: root.tipOver(friends); sayKey: "MESSAGE_MENU_HINT_FRIENDS" }
        mHand: hand
        mBlockPage: dimmer
        mBubble: bubble
        mSay: bubble.label
    }

    function tipOver(button: Item): vector3d {
        return Qt.vector3d(button.x + (button.width - width) / 2, barHeight - 30 - height / 2, 0)
    }

    anchors.fill: parent

    mStoreBtn: store
    mProfileBtn: profile
    mGameBtnBtn: game
    mLeaderboardBtn: leaderboard
    mFriendBtn: friends

    Blocker {
        anchors.bottom: parent.bottom
        width: root.width
        height: root.barHeight

        Row {
            anchors.bottom: parent.bottom

            Repeater {
                model: 5

                ImageWidget { width: 216; height: 210; sprite: "qrc:/art/plates/footer-off.svg" }
            }
        }

        Rectangle { width: root.width; height: 4; color: Theme.rim }
    }

    FooterButton { id: store; place: 0; key: "TITLE_MENU_SHOP"; icon: "qrc:/art/shop.svg" }
    FooterButton { id: profile; place: 1; key: "TITLE_MENU_PROFILE"; icon: "qrc:/art/profile.svg" }
    FooterButton { id: game; place: 2; key: "TITLE_MENU_HOME"; icon: "qrc:/art/board/castle-blue.svg" }
    FooterButton { id: leaderboard; place: 3; key: "TITLE_MENU_LEADERBOARD"; icon: "qrc:/art/podium.svg" }

    FooterButton {
        id: friends
        place: 4
        key: "TITLE_MENU_FRIENDS"
        icon: "qrc:/art/friends.svg"

        Badge { id: badge; x: 134; y: 2; active: false }
    }

    Scrim { id: dimmer; active: false }
    HandPointer { id: hand; rotation: 180; active: false }

    // Over the hand, which rises from the footer; the text names the button.
    SpeechBubble {
        id: bubble
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.barHeight + 190 }
        width: Theme.contentWidth - 40
        fontSize: Theme.fontSmall
        tailX: (label.key === root.hint.mFriend.sayKey ? friends : profile).x + profile.width / 2 - x
        active: false
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

FriendsPage {
    id: page

    // The count of requests on the footer's button.
    required property Badge footerBadge

    body: view
    mHeader: header
    mFriendsTxt: friendCount
    mNotifGO: [inboxBadge, page.footerBadge]
    mNotifTxt: [inboxBadge.label, page.footerBadge.label]

    mMyFriends: FriendsList {
        id: friends
        btn: friendsTab
        container: friendsArea
        rowParent: friendList.content
        rowTemplate: FriendsItemControllerUi {}
        emptyMessage: noFriends
    }

    mMyRequests: FriendsList {
        id: inbox
        btn: inboxTab
        container: inboxArea
        rowParent: requestList.content
        rowTemplate: FriendRequestItemControllerUi {}
        emptyMessage: noRequests
    }

    Node {
        id: view
        anchors.fill: parent

        RightToLeftRow {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter
            y: 560
            spacing: Theme.gapSmall

            TabButton { id: friendsTab; width: 493; key: "TITLE_FRIENDS_MINE"; selected: friends.selected }

            TabButton {
                id: inboxTab
                width: 493
                key: "TITLE_FRIENDS_INBOX"
                selected: inbox.selected

                Badge { id: inboxBadge; x: 24; y: -10; active: false }
            }
        }

        Node {
            id: friendsArea
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; bottomMargin: 36 }
            active: false

            ScrollList { id: friendList; anchors { fill: parent; bottomMargin: total.height } }

            EmptyState {
                id: noFriends
                anchors.centerIn: parent
                sprite: "qrc:/icons/handshake.svg"
                key: "MESSAGE_FRIENDS_YOU_DONT_HAVE_ANY_FRIEND"
                active: false
            }

            RightToLeftRow {
                id: total
                anchors { bottom: parent.bottom; right: parent.right; rightMargin: 60 }
                spacing: Theme.gapSmall

                Label { height: 64; key: "TITLE_FRIENDS_COUNT"; fontSize: Theme.fontSmall; color: Theme.textMuted }
                Label { id: friendCount; text: "0"; fontSize: Theme.fontSmall }
            }
        }

        Node {
            id: inboxArea
            anchors.fill: friendsArea
            active: false

            ScrollList { id: requestList; anchors.fill: parent }

            EmptyState {
                id: noRequests
                anchors.centerIn: parent
                sprite: "qrc:/icons/envelope.svg"
                key: "MESSAGE_FRIENDS_NO_REQUEST_PENDING"
                active: false
            }
        }

        FriendsHeaderUi { id: header; anchors.fill: parent }
    }
}

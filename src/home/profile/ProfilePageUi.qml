import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home
import Tessaron.Shop

ProfilePage {
    // The main menu switches it off outside Iran.
    readonly property alias registerEntry: header.registerEntry

    body: view
    mProfile: header
    mAvatar: avatars
    emoji: emojis
    chat: phrases
    emojiPreviewController: emojis.preview
    chatPreviewController: phrases.preview

    Node {
        id: view
        anchors.fill: parent

        AccountHeaderUi {
            id: header
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
        }

        RightToLeftRow {
            id: tabs
            anchors { horizontalCenter: parent.horizontalCenter; top: header.bottom; topMargin: 20 }
            spacing: 20

            TabButton { id: avatarTab; key: "TITLE_PROFILE_AVATARS" }
            TabButton { id: emojiTab; key: "TITLE_PROFILE_EMOJIS" }
            TabButton { id: phraseTab; key: "TITLE_PROFILE_PHRASES" }
        }

        Node {
            anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom; topMargin: 8 }

            AvatarCategory {
                id: avatars
                anchors.fill: parent
                active: false
                btn: avatarTab
                scroller: avatarList
                cellTemplate: Component { AvatarShopViewUi {} }

                ScrollList { id: avatarList; anchors.fill: parent; columns: 3; spacing: 20; padding: 20 }
            }

            EmojiCategoryUi { id: emojis; btn: emojiTab }
            ChatCategoryUi { id: phrases; btn: phraseTab }
        }
    }
}

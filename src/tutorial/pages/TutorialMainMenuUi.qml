import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Tutorial

// The main menu as it will look, dimmed but for its play button.
TutorialMainMenu {
    id: page

    anchors.fill: parent

    mAnimator: frame
    startBtn: play
    blockBtn: cover
    blockImg: dim
    avatarImg: avatar.image
    nameTxt: name
    cupTxt: cups.label
    coinTxt: coins.label
    popUp: pointer
    store: shopTab
    leaderboard: rankTab

    component Tab: Node {
        property alias sprite: picture.sprite
        property alias key: caption.key

        width: 190
        height: 170

        Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 6; size: 110 }
        Label { id: caption; anchors.horizontalCenter: parent.horizontalCenter; y: 120; width: 190; fontSize: 30 }
    }

    PageFrame {
        id: frame
        skyline: true
        active: false

        Panel {
            id: top
            x: 24
            y: 40
            width: frame.width - 48
            height: 200

            AvatarFrame { id: avatar; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } size: 150; tone: "blue"; sprite: "qrc:/avatars/AVATAR_1.svg" }
            Label { id: name; anchors { right: avatar.left; rightMargin: 24; verticalCenter: parent.verticalCenter } width: 300; fontSize: 48; align: TextWidget.Right }

            RightToLeftRow {
                anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                spacing: 16

                CurrencyChip { id: coins; icon: "qrc:/art/coin.svg" }
                CurrencyChip { id: cups; icon: "qrc:/art/cup.svg" }
            }
        }

        Heading {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: castle.top; bottomMargin: Theme.gap }
            key: "TITILE_UI_GAME_NAME"
            fontSize: 120
            color: Theme.saffron
            outlineWidth: 8
        }

        Icon { id: castle; anchors.centerIn: parent; anchors.verticalCenterOffset: -120; size: 420; sprite: "qrc:/icons/castle.svg" }

        Panel {
            id: footer
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 220
            tone: "well"

            // In the real footer's order, which the pager fixes: it is not mirrored.
            Row {
                anchors.centerIn: parent
                spacing: 10

                Tab { id: shopTab; sprite: "qrc:/art/shop.svg"; key: "TITLE_MENU_SHOP" }
                Tab { sprite: "qrc:/art/profile.svg"; key: "TITLE_MENU_PROFILE" }
                Tab { sprite: "qrc:/art/board/castle-blue.svg"; key: "TITLE_MENU_HOME" }
                Tab { id: rankTab; sprite: "qrc:/art/podium.svg"; key: "TITLE_MENU_LEADERBOARD" }
                Tab { sprite: "qrc:/art/friends.svg"; key: "TITLE_MENU_FRIENDS" }
            }
        }

        // Everything but the play button lies under this.
        Button {
            id: cover
            anchors.fill: parent

            ImageWidget { id: dim; anchors.fill: parent; color: "#00050B26"; sprite: "qrc:/art/plates/pill.svg"; slice: 63 }
        }

        GameButton {
            id: play
            anchors { horizontalCenter: parent.horizontalCenter; top: castle.bottom; topMargin: Theme.gapLarge }
            width: 560
            height: 170
            key: "TITLE_TUTORIAL_PAGE_PLAY"
            fontSize: 60
            icon: "qrc:/art/glyphs/play.svg"
        }

        Node {
            id: pointer
            anchors.fill: parent
            active: false

            HandPointer { x: play.x + play.width - 120; y: play.y + play.height / 2 - 40 }

            SpeechBubble {
                id: bubble
                x: (parent.width - width + guide.width + 20) / 2
                y: play.y - height - 40
                width: 760
                height: Math.max(150, implicitHeight)
                key: "MESSAGE_TUTORIAL_PAGE_PLAY_AGAIN"
                fontSize: 42
                tailX: width / 2 - (guide.width + 20) / 2
            }

            // The guide of the script's bubbles says this one too, from beside it.
            AvatarFrame {
                id: guide
                x: bubble.x - width - 20
                y: bubble.y + (bubble.height - height) / 2
                size: 150
                sprite: "qrc:/avatars/AVATAR_12.svg"
            }
        }
    }
}

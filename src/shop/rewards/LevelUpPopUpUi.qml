import QtQuick
import Tessaron.Foundation
import Tessaron.Shop

LevelUpPopUp {
    // A row of tiles that shrinks to the window's width.
    component TileRow: RightToLeftRow {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        scale: Math.min(1, 840 / Math.max(1, width))
    }

    anchors.fill: parent
    z: Theme.layerNews

    mAnimator: frame
    mClaimBtn: claim
    mLevelTxt: star.label
    mRewardTxt: amount
    coinItem: coins
    secondParent: secondRow

    pictureTemplate: LevelUpEmojiItem {
        width: 210
        height: 230
        img: picture

        Panel { anchors.fill: parent; tone: "violet" }
        Icon { id: picture; anchors { centerIn: parent; verticalCenterOffset: -4 } size: 164 }
    }

    chatTemplate: LevelUpChatItem {
        width: 400
        height: 230
        text: phrase.label

        Panel { anchors.fill: parent; tone: "violet" }
        SpeechBubble { id: phrase; anchors { centerIn: parent; verticalCenterOffset: -12 } width: 356; fontSize: 42 }
    }

    PopUpFrame {
        id: frame
        titleKey: "TITLE_LEVEL_UP"
        closable: false
        contentHeight: claim.y + claim.height

        Rays { anchors.centerIn: star; size: 620 }
        LevelStar { id: star; anchors.horizontalCenter: parent.horizontalCenter; size: 380 }
        Heading { y: 400; width: parent.width; height: 90; key: "MESSAGE_LEVEL_UP_REACHED"; fontSize: Theme.fontLarge }
        SectionTitle { anchors.horizontalCenter: parent.horizontalCenter; y: 510; key: "TITLE_LEVEL_UP_PRIZES" }

        TileRow {
            y: 610

            Panel {
                id: coins
                width: 210
                height: 230
                tone: "own"

                Icon { x: 43; y: 20; size: 124; sprite: "qrc:/art/coin.svg" }
                Heading { id: amount; x: 15; y: 140; width: 180; height: 70; color: Theme.saffron; fontSize: Theme.fontLarge }
            }
        }

        TileRow { id: secondRow; y: 850 }

        GameButton {
            id: claim
            anchors.horizontalCenter: parent.horizontalCenter
            y: 890 + secondRow.height
            width: 520
            tone: "green"
            key: "TITLE_LEVEL_UP_CLAIM"
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home
import Tessaron.Shop

EmojiCategory {
    readonly property alias preview: chosen

    anchors.fill: parent
    active: false

    deck: slotRow
    scroller: list
    cellTemplate: Component { EmojiShopViewUi {} }

    EmojiDeckManager {
        id: slotRow
        width: parent.width
        height: 350
        items: [first, second, third, fourth]
        preview: chosen

        SectionTitle { anchors.horizontalCenter: parent.horizontalCenter; key: "TITLE_PROFILE_EMOJI_DECK" }

        RightToLeftRow {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 106
            spacing: 36

            EmojiDeckItemUi { id: first }
            EmojiDeckItemUi { id: second }
            EmojiDeckItemUi { id: third }
            EmojiDeckItemUi { id: fourth }
        }
    }

    ScrollList {
        id: list
        anchors { fill: parent; topMargin: slotRow.height }
        columns: 3
        spacing: 20
        padding: 20
    }

    EmojiPreviewController {
        id: chosen
        anchors.fill: list
        active: false
        deck: slotRow
        listRoot: list
        titleTxt: card.title
        cancelBtn: card.cancelButton
        iconRoot: replay
        btn: replay
        emojiImg: picture

        PreviewPanel {
            id: card

            TapArea {
                id: replay
                anchors.centerIn: parent
                width: picture.width
                height: picture.height

                Icon { id: picture; size: 300 }
            }
        }
    }
}

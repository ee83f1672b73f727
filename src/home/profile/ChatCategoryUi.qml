import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home
import Tessaron.Shop

ChatCategory {
    readonly property alias preview: chosen

    anchors.fill: parent
    active: false

    deck: slotGrid
    scroller: list
    cellTemplate: Component { ChatShopViewUi {} }

    ChatDeckManager {
        id: slotGrid
        width: parent.width
        height: 410
        items: [first, second, third, fourth]
        preview: chosen

        SectionTitle { anchors.horizontalCenter: parent.horizontalCenter; key: "TITLE_PROFILE_CHAT_DECK" }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 106
            columns: 2
            columnSpacing: 50
            rowSpacing: 18
            layoutDirection: Qt.RightToLeft

            ChatDeckItemUi { id: first }
            ChatDeckItemUi { id: second }
            ChatDeckItemUi { id: third }
            ChatDeckItemUi { id: fourth }
        }
    }

    ScrollList {
        id: list
        anchors { fill: parent; topMargin: slotGrid.height }
        columns: 2
        spacing: 20
        padding: 20
    }

    ChatPreviewController {
        id: chosen
        anchors.fill: list
        active: false
        deck: slotGrid
        listRoot: list
        titleTxt: card.title
        cancelBtn: card.cancelButton
        iconRoot: bubble
        chatTxt: bubble.label

        PreviewPanel {
            id: card

            SpeechBubble { id: bubble; anchors.centerIn: parent; fontSize: Theme.fontTitle }
        }
    }
}

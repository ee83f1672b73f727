import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

// The card of a deck preview. Children go in its middle.
Panel {
    default property alias content: stage.data
    readonly property alias title: words
    readonly property alias cancelButton: cancel

    anchors.horizontalCenter: parent.horizontalCenter
    y: 12
    width: Theme.contentWidth
    height: 720

    Paragraph {
        id: words
        x: Theme.gapLarge
        y: Theme.gapLarge
        width: parent.width - 2 * x
        font: TextWidget.Bold
    }

    Icon {
        anchors.centerIn: stage
        size: 520
        sprite: "qrc:/art/glow-blue.svg"
    }

    Node {
        id: stage
        anchors { fill: parent; topMargin: 130; bottomMargin: 190 }
    }

    GameButton {
        id: cancel
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
        tone: "navy"
        key: "TITLE_PROFILE_CANCEL"
    }
}

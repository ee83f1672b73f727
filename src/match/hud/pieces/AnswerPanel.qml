import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// The word being built, between the back key and the send key.
Node {
    id: root

    // Whether an empty line asks for a word.
    property bool prompts: true
    readonly property alias sendButton: send
    readonly property alias clearButton: clear
    readonly property alias label: word

    width: Theme.contentWidth
    height: 156

    IconButton {
        id: clear
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        size: 144
        tone: "red"
        glyph: "backspace"
        interactable: false
    }

    Panel {
        anchors { fill: parent; leftMargin: send.width + 16; rightMargin: clear.width + 16 }
        tone: word.text ? "ivory" : "well"

        Label {
            id: word
            anchors { fill: parent; leftMargin: 30; rightMargin: 30; bottomMargin: 6 }
            color: Theme.ink
            font: TextWidget.Black
            fontSize: 84
        }

        Label {
            anchors { fill: parent; margins: 30 }
            active: root.prompts && !word.text
            key: "MESSAGE_GAME_BUILD_WORD"
            color: Theme.textMuted
            fontSize: 40
        }
    }

    GameButton {
        id: send
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: 152
        tone: "green"
        interactable: false

        Glyph { anchors { centerIn: parent; verticalCenterOffset: -8 } name: "tick"; size: 96; opacity: send.interactable ? 1 : 0.6 }
    }
}

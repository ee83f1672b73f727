import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// A cell of the tutorial's board: the match's tile with what the guided steps put on it.
BoardTile {
    id: tile

    property string sayKey: "TUTORIAL_TAP_HERE"

    mHighligth: golden
    mArrow: arrow
    mHandGo: hand
    mDialougeBox: box

    overlays: [
        ImageWidget { id: golden; anchors.fill: parent; active: false; sprite: "qrc:/art/board/tile-golden.svg" },
        Icon {
            id: arrow
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -4 }
            active: false
            size: 54
            sprite: "qrc:/art/arrow.svg"
        }
    ]

    HandPointer {
        id: hand
        x: (tile.width - width) / 2
        y: (tile.height - height) / 2
        active: false
    }

    SpeechBubble {
        id: box
        x: (tile.width - width) / 2
        y: -height - 24
        width: 420
        fontSize: Theme.fontSmall
        key: tile.sayKey
        active: false
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The second game's idea: the rival comes for your castle, and a word in front of it keeps them away.
Node {
    id: clip

    // 0 at rest, 1 the rival comes closer, 2 and 3 letters picked, 4 the gate held and the rival pushed back.
    property int stage: 0
    readonly property real pitch: 118

    width: 640
    height: 460

    Panel { anchors.fill: parent; tone: "well" }

    Node {
        id: row
        anchors.centerIn: parent
        width: clip.pitch * 5
        height: 150

        ClipTile { id: castle; x: 0; kind: "castle" }
        ClipTile { id: gate; x: clip.pitch; letter: "گ"; kind: clip.stage >= 4 ? "own" : clip.stage >= 2 ? "selected" : "letter" }
        ClipTile {
            id: front
            x: clip.pitch * 2
            letter: "ل"
            kind: clip.stage >= 4 ? "own" : clip.stage >= 3 ? "selected" : "letter"
        }
        ClipTile { id: rival; x: clip.pitch * 3; letter: "ب"; kind: clip.stage >= 1 && clip.stage < 4 ? "rival" : "letter" }
        ClipTile { x: clip.pitch * 4; kind: "rivalCastle" }
    }

    Icon {
        anchors { horizontalCenter: row.left; horizontalCenterOffset: clip.pitch / 2; bottom: row.top }
        size: 90
        sprite: "qrc:/art/glyphs/warning.svg"
        active: clip.stage >= 1 && clip.stage < 4
    }

    HandPointer { id: hand; y: row.y + 90; x: row.x + clip.pitch * 1.5 - width / 2; active: clip.stage >= 1 }

    SequentialAnimation {
        loops: Animation.Infinite
        running: clip.visible

        PropertyAction { target: clip; property: "stage"; value: 0 }
        PropertyAction { target: hand; property: "x"; value: row.x + clip.pitch * 1.5 - hand.width / 2 }
        PauseAnimation { duration: 900 }
        PropertyAction { target: clip; property: "stage"; value: 1 }
        NumberAnimation { target: rival; property: "flash"; from: 0.9; to: 0; duration: 500 }
        PauseAnimation { duration: 800 }
        PropertyAction { target: clip; property: "stage"; value: 2 }
        NumberAnimation { target: hand; property: "x"; to: row.x + clip.pitch * 2.5 - hand.width / 2; duration: 600 }
        PropertyAction { target: clip; property: "stage"; value: 3 }
        PauseAnimation { duration: 700 }
        PropertyAction { target: clip; property: "stage"; value: 4 }
        ParallelAnimation {
            NumberAnimation { target: gate; property: "flash"; from: 0.9; to: 0; duration: 600 }
            NumberAnimation { target: front; property: "flash"; from: 0.9; to: 0; duration: 600 }
            NumberAnimation { target: rival; property: "flash"; from: 0.9; to: 0; duration: 600 }
        }
        PauseAnimation { duration: 1800 }
    }
}

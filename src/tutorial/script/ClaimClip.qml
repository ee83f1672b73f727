import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// How a rival's cell is taken: a word that touches it sets it free, and the next word takes it.
Node {
    id: clip

    // 0 at rest, 1 and 2 letters picked, 3 the word won, 4 the freed cell picked, 5 taken.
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

        ClipTile { x: 0; kind: "own" }
        ClipTile { id: first; x: clip.pitch; letter: "د"; kind: clip.stage >= 3 ? "own" : clip.stage >= 1 ? "selected" : "letter" }
        ClipTile { id: second; x: clip.pitch * 2; letter: "ر"; kind: clip.stage >= 3 ? "own" : clip.stage >= 2 ? "selected" : "letter" }
        ClipTile {
            id: claimed
            x: clip.pitch * 3
            letter: "س"
            kind: clip.stage >= 5 ? "own" : clip.stage >= 4 ? "selected" : clip.stage >= 3 ? "letter" : "rival"
        }
        ClipTile { x: clip.pitch * 4; kind: "rival" }
    }

    HandPointer { id: hand; y: row.y + 90; x: row.x + clip.pitch * 1.5 - width / 2 }

    SequentialAnimation {
        loops: Animation.Infinite
        running: clip.visible

        PropertyAction { target: clip; property: "stage"; value: 0 }
        PropertyAction { target: hand; property: "x"; value: row.x + clip.pitch * 1.5 - hand.width / 2 }
        PauseAnimation { duration: 900 }
        PropertyAction { target: clip; property: "stage"; value: 1 }
        NumberAnimation { target: hand; property: "x"; to: row.x + clip.pitch * 2.5 - hand.width / 2; duration: 600 }
        PropertyAction { target: clip; property: "stage"; value: 2 }
        PauseAnimation { duration: 700 }
        PropertyAction { target: clip; property: "stage"; value: 3 }
        NumberAnimation { target: claimed; property: "flash"; from: 0.9; to: 0; duration: 600 }
        PauseAnimation { duration: 700 }
        NumberAnimation { target: hand; property: "x"; to: row.x + clip.pitch * 3.5 - hand.width / 2; duration: 600 }
        PropertyAction { target: clip; property: "stage"; value: 4 }
        PauseAnimation { duration: 700 }
        PropertyAction { target: clip; property: "stage"; value: 5 }
        NumberAnimation { target: claimed; property: "flash"; from: 0.9; to: 0; duration: 600 }
        PauseAnimation { duration: 1600 }
    }
}

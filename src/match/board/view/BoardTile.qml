import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// A cell of the board, which gives it its size and place. What is put in `overlays` moves with its face.
BoardItemController {
    id: tile

    property alias overlays: overlay.data

    mBoardSetting: BoardItemSettingUi {}
    collider: touch
    animator: body
    spriteRenderer: face
    mWordTextMesh: letter
    mTileMask: mask
    warningGo: warning
    defaultWarning: "#00FFFFFF"
    warningMode: "white"
    letterUnit: 62

    Animator {
        id: body
        anchors.fill: parent

        // Every state starts from wherever the last one stopped, and "Empty" brings all of it to rest.
        clips: [
            ParallelAnimation {
                objectName: "Empty"
                NumberAnimation { target: body; property: "scale"; to: 1; duration: 160; easing.type: Easing.OutQuad }
                NumberAnimation { target: body; property: "rotation"; to: 0; duration: 100 }
                NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 260 }
            },
            SequentialAnimation {
                objectName: "Transition"
                PropertyAction { target: flash; property: "opacity"; value: 0.7 }
                NumberAnimation { target: body; property: "scale"; from: 0.55; to: 1.06; duration: 190; easing.type: Easing.OutQuad }
                NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 260 }
            },
            ParallelAnimation {
                objectName: "Selected"
                NumberAnimation { target: body; property: "scale"; from: 0.8; to: 1; duration: 240; easing { type: Easing.OutBack; overshoot: 3 } }
                PropertyAction { target: flash; property: "opacity"; value: 0 }
            },
            NumberAnimation { objectName: "OBTAINED"; target: body; property: "scale"; from: 0.9; to: 1; duration: 160 },
            NumberAnimation { objectName: "BASE"; target: body; property: "scale"; from: 0.85; to: 1; duration: 420; easing.type: Easing.OutBounce },
            SequentialAnimation {
                objectName: "Shake"
                loops: 3
                PropertyAction { target: body; property: "scale"; value: 1 }
                PropertyAction { target: flash; property: "opacity"; value: 0 }
                NumberAnimation { target: body; property: "rotation"; to: 5; duration: 50 }
                NumberAnimation { target: body; property: "rotation"; to: -5; duration: 100 }
                NumberAnimation { target: body; property: "rotation"; to: 0; duration: 50 }
            }
        ]

        ImageWidget { id: face; anchors.fill: parent }
        ImageWidget { id: warning; anchors.fill: parent; active: false; sprite: "qrc:/art/board/tile-warning.svg" }
        ImageWidget { id: mask; anchors.fill: parent; active: false; sprite: "qrc:/art/board/tile-attack.svg" }
        Node { id: overlay; anchors.fill: parent }

        Node {
            anchors { fill: parent; bottomMargin: 30 }

            Label { id: letter; anchors.fill: parent; color: Theme.ink; font: TextWidget.Black; fontSize: tile.width * 0.52 }
        }

        ImageWidget { id: flash; anchors.fill: parent; active: opacity > 0; opacity: 0; sprite: "qrc:/art/board/tile-flash.svg" }
    }

    Button { id: touch; anchors.fill: parent; hitShape: Button.Hexagon }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The animated root of a pop-up: a gilded window with a title ribbon and a close button. Children go inside it.
Animator {
    id: frame

    default property alias content: inside.data
    property alias titleKey: ribbon.key
    property real panelWidth: 960
    // Set one of these two: the room for the children, or the whole window.
    property real contentHeight: 720
    property real panelHeight: contentHeight + topPadding + padding + 16
    property real padding: 60
    property real topPadding: ribbon.active || closable ? 116 : padding
    property bool closable: true
    readonly property alias title: ribbon.label
    readonly property alias closeButton: close
    readonly property alias panel: plate

    anchors.fill: parent
    active: false

    clips: [
        ParallelAnimation {
            objectName: "Show"
            NumberAnimation { target: frame; property: "opacity"; from: 0; to: 1; duration: 160 }
            NumberAnimation { target: plate; property: "scale"; from: 0.8; to: 1; duration: 280; easing.type: Easing.OutBack }
        },
        ParallelAnimation {
            objectName: "Hide"
            NumberAnimation { target: frame; property: "opacity"; to: 0; duration: 160 }
            NumberAnimation { target: plate; property: "scale"; to: 0.88; duration: 160; easing.type: Easing.InQuad }
        }
    ]

    Scrim {}

    ImageWidget {
        id: plate
        anchors { centerIn: parent; verticalCenterOffset: ribbon.active ? 24 : 0 }
        width: frame.panelWidth
        height: frame.panelHeight
        sprite: "qrc:/art/plates/window.svg"
        slice: 100

        Node {
            id: inside
            anchors { fill: parent; margins: frame.padding; topMargin: frame.topPadding; bottomMargin: frame.padding + 16 }
        }

        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            y: -66
            width: Math.min(580, parent.width - 380)
            active: text !== ""
        }

        IconButton {
            id: close
            x: -28
            y: -40
            active: frame.closable
            size: 104
            tone: "red"
            glyph: "cross"
        }
    }
}

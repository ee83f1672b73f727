import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The animated root of a pop-up. Children go inside the panel.
Animator {
    id: frame

    default property alias content: inside.data
    property real panelHeight: 900
    property bool closable: true

    anchors.fill: parent
    active: false

    clips: [
        NumberAnimation { objectName: "Show"; target: frame; property: "opacity"; from: 0; to: 1; duration: 200 },
        NumberAnimation { objectName: "Hide"; target: frame; property: "opacity"; to: 0; duration: 200 }
    ]

    Blocker { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.scrim }

    Rectangle {
        anchors.centerIn: parent
        width: 940
        height: frame.panelHeight
        radius: 56
        color: Theme.panel

        Node { id: inside; anchors.fill: parent; anchors.margins: 56 }
    }
}

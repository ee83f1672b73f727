import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The animated root of a page that fills the screen.
Animator {
    id: frame

    property alias skyline: ground.skyline

    anchors.fill: parent
    active: false

    clips: [
        NumberAnimation { objectName: "Show"; target: frame; property: "opacity"; from: 0; to: 1; duration: 200 },
        NumberAnimation { objectName: "Hide"; target: frame; property: "opacity"; to: 0; duration: 200 }
    ]

    Blocker { anchors.fill: parent }
    Background { id: ground }
}

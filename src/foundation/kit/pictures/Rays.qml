import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Light to stand behind a prize. It makes one slow turn when it is seen, and then lets the screen rest.
Node {
    id: root

    property real size: 640

    width: size
    height: size

    ImageWidget {
        anchors.fill: parent
        sprite: "qrc:/art/rays.svg"
        resolution: 0.5

        NumberAnimation on rotation { from: 0; to: 360; duration: 24000; running: root.visible }
    }

    Icon {
        anchors.centerIn: parent
        size: root.size * 0.8
        sprite: "qrc:/art/glow.svg"
        resolution: 0.5
    }
}

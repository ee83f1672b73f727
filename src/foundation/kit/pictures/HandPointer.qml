import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A tapping hand whose fingertip is at this node's centre.
Node {
    id: root

    // From 0, lifted, to 1, touching.
    property real press

    width: 160
    height: 160

    Icon {
        anchors.centerIn: parent
        size: 190
        sprite: "qrc:/art/glow.svg"
        opacity: root.press
    }

    Icon {
        x: root.width / 2 - size * 0.43
        y: root.height / 2 - 10 + 34 * (1 - root.press)
        size: 170
        sprite: "qrc:/art/hand.svg"
        transformOrigin: Item.Top
        rotation: -16
    }

    SequentialAnimation on press {
        loops: Animation.Infinite
        running: root.visible

        NumberAnimation { to: 1; duration: 380; easing.type: Easing.InQuad }
        NumberAnimation { to: 0; duration: 520; easing.type: Easing.OutQuad }
    }
}

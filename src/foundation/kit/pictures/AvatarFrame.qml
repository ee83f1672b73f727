import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A player's picture in a rim: "gold", "blue" for the own side or "red" for the rival.
Node {
    id: root

    property real size: 160
    property string tone: "gold"
    property alias sprite: portrait.sprite
    readonly property alias image: portrait

    width: size
    height: size

    ImageWidget {
        id: portrait
        anchors { fill: parent; margins: root.width * 0.06 }
        sprite: "qrc:/avatars/unknown.svg"
    }

    ImageWidget {
        anchors.fill: parent
        sprite: `qrc:/art/plates/frame-${root.tone}.svg`
    }
}

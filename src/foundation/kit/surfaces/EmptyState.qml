import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// What a list shows when it has nothing to list.
Node {
    id: root

    property alias sprite: picture.sprite
    property alias key: words.key
    property alias text: words.text
    readonly property alias label: words

    implicitWidth: 760
    implicitHeight: words.y + words.height

    Icon {
        anchors.centerIn: picture
        size: 440
        sprite: "qrc:/art/glow-blue.svg"
    }

    Icon {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        size: 220
        sprite: "qrc:/icons/thinking-face.svg"
    }

    Paragraph {
        id: words
        y: 260
        width: root.width
        color: Theme.textMuted
    }
}

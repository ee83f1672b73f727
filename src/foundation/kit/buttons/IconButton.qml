import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A small square button with a glyph or a picture. Its face may be smaller than the area that takes the tap.
TapArea {
    id: root

    property string tone: "blue"
    property string glyph
    property real size: 116
    property alias icon: picture.sprite
    readonly property alias iconImage: picture

    implicitWidth: Math.max(size, Theme.touchSize)
    implicitHeight: implicitWidth
    image: face

    Item {
        anchors.centerIn: parent
        width: root.size
        height: root.size + 8

        ButtonFace {
            id: face
            button: root
            tone: root.tone
        }

        Glyph {
            id: picture
            anchors { centerIn: parent; verticalCenterOffset: -8 }
            name: root.glyph
            size: root.size * (root.glyph ? 0.54 : 0.66)
            color: root.glyph && (root.tone === "saffron" || root.tone === "ivory") ? Theme.brown : "white"
            opacity: root.interactable ? 1 : 0.6
        }
    }
}

import QtQuick
import Tessaron.Foundation

// One kind of reward with its amount.
Panel {
    id: tile

    property alias icon: picture.sprite
    readonly property alias label: amount

    width: 270
    height: 250
    tone: "well"

    Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 22; size: 120 }

    Heading {
        id: amount
        anchors.horizontalCenter: parent.horizontalCenter
        y: 144
        width: tile.width - 40
        height: 92
    }
}

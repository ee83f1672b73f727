import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// An amount with its icon. With `canAdd` it shows a plus and the whole chip is `button`.
Node {
    id: root

    property alias icon: picture.sprite
    property alias text: amount.text
    property alias fontSize: amount.fontSize
    property bool canAdd: false
    readonly property alias label: amount
    readonly property alias iconImage: picture
    readonly property alias background: ground
    readonly property alias button: tap

    implicitWidth: canAdd ? 352 : 240
    implicitHeight: 76
    scale: tap.pressed ? 0.95 : 1

    Pill {
        anchors { fill: ground; margins: -2 }
        color: Theme.rim
    }

    Pill {
        id: ground
        anchors { fill: parent; leftMargin: 16 }
    }

    Icon {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        x: -6
        size: root.height * 1.2
        sprite: "qrc:/art/coin.svg"
    }

    Label {
        id: amount
        // Up to the coin and the plus, so that seven digits keep their size.
        anchors { fill: parent; topMargin: 6; leftMargin: picture.x + picture.width + 2; rightMargin: root.canAdd ? root.height - 2 : 22 }
        font: TextWidget.Black
        fontSize: root.height * 0.54
    }

    Pill {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 6 }
        active: root.canAdd
        width: height
        color: Theme.green

        Glyph {
            anchors.centerIn: parent
            name: "plus"
            size: parent.height * 0.68
        }
    }

    Button {
        id: tap
        anchors.centerIn: parent
        active: root.canAdd
        width: root.width
        height: Theme.touchSize
    }
}

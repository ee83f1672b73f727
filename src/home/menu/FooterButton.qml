import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// One of the footer's five places. The menu shows the raised plate of the selected one by setting its alpha.
Button {
    id: root

    required property int place
    property alias key: caption.key
    property alias icon: picture.sprite
    readonly property bool selected: plate.color.a > 0

    x: place * width
    anchors.bottom: parent.bottom
    width: parent.width / 5
    height: 180
    image: plate
    label: caption

    ImageWidget {
        id: plate
        anchors.bottom: parent.bottom
        width: root.width
        height: 210
        sprite: "qrc:/art/plates/footer-on.svg"
        color: "#00FFFFFF"
    }

    Icon {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        size: 104
        transformOrigin: Item.Bottom
        scale: (root.selected ? 1.28 : 1) * (root.pressed ? 0.92 : 1)

        Behavior on scale { NumberAnimation { duration: 140; easing.type: Easing.OutBack } }
    }

    Heading {
        id: caption
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14; bottomMargin: 4 }
        height: 56
        fontSize: root.selected ? Theme.fontSmall : Theme.fontTiny
        color: root.selected ? Theme.text : Theme.textMuted
        outlineWidth: root.selected ? 3 : 0
        shadow: 0
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A red mark for a corner: a count, a word, or a dot when it has no text.
Pill {
    id: root

    property alias key: caption.key
    property alias text: caption.text
    property alias tint: inside.color
    readonly property alias label: caption

    implicitWidth: Math.max(height, caption.implicitWidth + 34)
    implicitHeight: caption.text ? 60 : 42
    color: Theme.ivory

    Pill {
        id: inside
        anchors { fill: parent; margins: 5 }
        color: Theme.red
    }

    Label {
        id: caption
        anchors { centerIn: parent; verticalCenterOffset: 2 }
        font: TextWidget.Black
        fontSize: 32
    }
}

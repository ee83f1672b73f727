import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Time left, beside a clock.
Pill {
    id: root

    property alias text: time.text
    property alias fontSize: time.fontSize
    readonly property alias label: time

    implicitWidth: 280
    implicitHeight: 68

    Glyph {
        id: clock
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        name: "clock"
        size: root.height * 0.64
        color: Theme.saffron
    }

    Label {
        id: time
        anchors { fill: parent; topMargin: 4; leftMargin: 22; rightMargin: clock.width + 22 }
        fontSize: root.height * 0.52
    }
}

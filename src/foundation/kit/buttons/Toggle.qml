import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// An on/off switch. It only shows `checked`; the page's click handler changes it.
Button {
    id: root

    property bool checked: false

    implicitWidth: 190
    implicitHeight: Theme.touchSize

    Pill {
        anchors.centerIn: parent
        width: 180
        height: 96
        color: root.checked ? Theme.green : Theme.night

        Pill {
            x: root.checked ? 8 : parent.width - width - 8
            y: 8
            width: 80
            height: 80
            color: root.checked ? Theme.ivory : Theme.textMuted

            Behavior on x { NumberAnimation { duration: 120 } }

            Glyph {
                anchors.centerIn: parent
                name: root.checked ? "tick" : "close"
                size: 44
                color: root.checked ? Theme.green : Theme.night
            }
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A button without a face: whatever is put inside sinks a little under the finger.
Button {
    id: root

    default property alias content: holder.data

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    Item {
        id: holder
        anchors.fill: parent
        scale: root.pressed ? 0.94 : 1

        Behavior on scale { NumberAnimation { duration: 70 } }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A turning rosette that says "wait".
Node {
    id: root

    property real size: 140

    width: size
    height: size

    ImageWidget {
        anchors.fill: parent
        sprite: "qrc:/art/spinner.svg"

        NumberAnimation on rotation { from: 0; to: 360; duration: 1100; loops: Animation.Infinite; running: root.visible }
    }
}

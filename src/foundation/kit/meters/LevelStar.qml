import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A player's level on the experience star.
Icon {
    id: root

    property alias text: level.text
    readonly property alias label: level

    sprite: "qrc:/art/level-star.svg"

    Heading {
        id: level
        anchors { centerIn: parent; verticalCenterOffset: root.height * 0.06 }
        width: root.width * 0.5
        fontSize: root.height * 0.38
    }
}

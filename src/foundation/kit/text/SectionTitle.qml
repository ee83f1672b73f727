import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A caption between two ornaments.
Node {
    id: root

    property alias key: caption.key
    property alias text: caption.text
    readonly property alias label: caption

    implicitWidth: Theme.contentWidth
    implicitHeight: 100

    Heading {
        id: caption
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width)
        fontSize: Theme.fontLarge
        color: Theme.saffron
    }

    ImageWidget {
        id: ornament
        anchors { right: caption.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: Math.max(0, Math.min(240, caption.x - Theme.gap))
        height: 40
        sprite: "qrc:/art/ornament.svg"
    }

    ImageWidget {
        anchors { left: caption.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: ornament.width
        height: ornament.height
        sprite: ornament.sprite
    }
}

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

    Repeater {
        model: 2

        Icon {
            required property int index

            anchors.verticalCenter: root.verticalCenter
            x: index === 0 ? caption.x - width - Theme.gap : caption.x + caption.width + Theme.gap
            width: Math.max(0, Math.min(240, caption.x - Theme.gap))
            height: 40
            sprite: "qrc:/art/ornament.svg"
        }
    }
}

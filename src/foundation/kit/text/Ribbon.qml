import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A title on a banner with folded ends. The ends reach beyond its width.
Node {
    id: root

    property alias key: caption.key
    property alias text: caption.text
    readonly property alias label: caption

    implicitWidth: 600
    implicitHeight: 132

    Icon {
        x: -72
        y: 34
        size: 120
        sprite: "qrc:/art/ribbon-tail.svg"
    }

    Icon {
        x: root.width - 48
        y: 34
        size: 120
        sprite: "qrc:/art/ribbon-tail.svg"
        transform: Scale { origin.x: 60; xScale: -1 }
    }

    ImageWidget {
        anchors.fill: parent
        sprite: "qrc:/art/plates/ribbon.svg"
        slice: 40
    }

    Heading {
        id: caption
        anchors { fill: parent; leftMargin: 36; rightMargin: 36; bottomMargin: 8 }
        fontSize: 56
        outlineColor: Theme.turquoiseDark
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The bar at the top of a page: a title and the way back. Children may use its left side.
Node {
    id: root

    property alias titleKey: caption.key
    readonly property alias title: caption
    readonly property alias backButton: back

    width: parent.width
    height: Theme.headerHeight

    ImageWidget {
        width: root.width
        height: root.height / 0.9
        sprite: "qrc:/art/plates/header.svg"
        sizing: ImageWidget.Stretch
    }

    Heading {
        id: caption
        anchors { fill: parent; leftMargin: 190; rightMargin: 190 }
    }

    IconButton {
        id: back
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        glyph: "back"
    }
}

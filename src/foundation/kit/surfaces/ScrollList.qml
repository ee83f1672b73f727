import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Rows, or a grid when `columns` is above 1, that scroll up and down. Pools put their items under `content`.
ScrollView {
    id: root

    default property alias rows: grid.data
    property alias columns: grid.columns
    property alias spacing: grid.spacing
    property real padding: 12

    flickable: view
    content: grid

    Flickable {
        id: view
        anchors.fill: parent
        contentHeight: grid.height
        flickableDirection: Flickable.VerticalFlick
        maximumFlickVelocity: 6000
        flickDeceleration: 3500
        clip: true

        Grid {
            id: grid
            x: (root.width - width) / 2
            topPadding: root.padding
            bottomPadding: root.padding
            columns: 1
            spacing: 16
            layoutDirection: Qt.RightToLeft
            horizontalItemAlignment: Grid.AlignHCenter
        }
    }

    Pill {
        anchors.left: parent.left
        y: view.visibleArea.yPosition * root.height
        width: 10
        height: root.height * Math.min(1, root.height / Math.max(1, view.contentHeight))
        color: Theme.turquoise
        opacity: view.moving ? 0.8 : 0

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
}

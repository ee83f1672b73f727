import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The game in one picture: a word bridges the gap between two castles.
Node {
    id: root

    component Tile: ImageWidget {
        id: tile

        required property string kind
        required property real column
        required property int row
        property alias key: letter.key
        property alias castle: building.sprite

        x: (2 + column) * width
        y: (2 + row) * width * 0.87
        width: parent.width / 5
        height: width * 1.137
        sprite: `qrc:/art/board/tile-${kind}.svg`

        Label {
            id: letter
            anchors { centerIn: parent; verticalCenterOffset: -6 }
            font: TextWidget.Black
            fontSize: tile.width / 2
            color: Theme.ink
        }

        Icon { id: building; anchors { centerIn: parent; verticalCenterOffset: -16 } size: tile.width * 1.2 }
    }

    width: 620
    height: width * 0.924

    Icon { anchors.centerIn: parent; size: root.width * 1.6; sprite: "qrc:/art/rays.svg"; opacity: 0.3 }
    Icon { anchors.centerIn: parent; size: root.width * 1.45; sprite: "qrc:/art/glow-blue.svg" }

    Tile { kind: "rival"; column: -1; row: -2 }
    Tile { kind: "rival"; column: 1; row: -2 }
    Tile { kind: "empty"; column: -1.5; row: -1 }
    Tile { kind: "rival"; column: -0.5; row: -1 }
    Tile { kind: "rival"; column: 0.5; row: -1 }
    Tile { kind: "empty"; column: 1.5; row: -1 }

    Tile { kind: "letter"; column: 2; row: 0; key: "TITLE_HOME_TILE_1" }
    Tile { kind: "letter"; column: 1; row: 0; key: "TITLE_HOME_TILE_2" }
    Tile { kind: "letter"; column: 0; row: 0; key: "TITLE_HOME_TILE_3" }
    Tile { kind: "letter"; column: -1; row: 0; key: "TITLE_HOME_TILE_4" }
    Tile { kind: "letter"; column: -2; row: 0; key: "TITLE_HOME_TILE_5" }

    Tile { kind: "empty"; column: -1.5; row: 1 }
    Tile { kind: "own"; column: -0.5; row: 1 }
    Tile { kind: "own"; column: 0.5; row: 1 }
    Tile { kind: "empty"; column: 1.5; row: 1 }
    Tile { kind: "own"; column: -1; row: 2 }
    Tile { kind: "own"; column: 1; row: 2 }

    Tile { kind: "castle-red"; column: 0; row: -2; castle: "qrc:/art/board/castle-red.svg" }
    Tile { kind: "castle-blue"; column: 0; row: 2; castle: "qrc:/art/board/castle-blue.svg" }
}

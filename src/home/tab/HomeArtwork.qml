import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

// The game in one picture: a word bridges the gap between two castles.
Node {
    id: root

    component Tile: ImageWidget {
        required property string kind
        required property real column
        required property int row
        property alias key: letter.key

        x: 310 + column * 124 - width / 2
        y: 330 + row * 108 - height / 2
        width: 124
        height: 141
        sprite: `qrc:/art/board/tile-${kind}.svg`

        Label {
            id: letter
            anchors { centerIn: parent; verticalCenterOffset: -6 }
            font: TextWidget.Black
            fontSize: 62
            color: Theme.ink
        }
    }

    width: 620
    height: 660

    Icon { anchors.centerIn: parent; size: 980; sprite: "qrc:/art/rays.svg"; opacity: 0.3 }
    Icon { anchors.centerIn: parent; size: 900; sprite: "qrc:/art/glow-blue.svg" }

    Tile { kind: "castle-red"; column: 0; row: -2 }
    Tile { kind: "rival"; column: -1; row: -2 }
    Tile { kind: "rival"; column: 1; row: -2 }
    Tile { kind: "empty"; column: -1.5; row: -1 }
    Tile { kind: "rival"; column: -0.5; row: -1 }
    Tile { kind: "rival"; column: 0.5; row: -1 }
    Tile { kind: "empty"; column: 1.5; row: -1 }

    Tile { kind: "golden"; column: 2; row: 0; key: "TITLE_HOME_TILE_1" }
    Tile { kind: "golden"; column: 1; row: 0; key: "TITLE_HOME_TILE_2" }
    Tile { kind: "golden"; column: 0; row: 0; key: "TITLE_HOME_TILE_3" }
    Tile { kind: "golden"; column: -1; row: 0; key: "TITLE_HOME_TILE_4" }
    Tile { kind: "golden"; column: -2; row: 0; key: "TITLE_HOME_TILE_5" }

    Tile { kind: "empty"; column: -1.5; row: 1 }
    Tile { kind: "own"; column: -0.5; row: 1 }
    Tile { kind: "own"; column: 0.5; row: 1 }
    Tile { kind: "empty"; column: 1.5; row: 1 }
    Tile { kind: "own"; column: -1; row: 2 }
    Tile { kind: "own"; column: 1; row: 2 }
    Tile { kind: "castle-blue"; column: 0; row: 2 }

    Icon { x: 225; y: 0; size: 170; sprite: "qrc:/art/board/castle-red.svg" }
    Icon { x: 210; y: 404; size: 200; sprite: "qrc:/art/board/castle-blue.svg" }
}

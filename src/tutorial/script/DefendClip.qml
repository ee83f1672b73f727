import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// The second game's idea: the rival comes for your castle, and a word at its gate pushes them back.
ClipPlayer {
    id: film

    readonly property bool atGate: time >= 1.2 && time < 4
    readonly property int taps: time < 2.4 ? 0 : time < 3.1 ? 1 : 2
    readonly property bool held: time >= 4
    readonly property real heldFlash: Math.max(0, 1 - Math.abs(time - 4.1) * 2)

    width: 840
    height: 700
    duration: 7
    loop: true

    Panel { anchors.fill: parent; tone: "well" }

    Item {
        id: cells
        y: 90
        width: film.width

        FilmTile { column: 1; letter: "ل"; look: "letter" }
        FilmTile { column: 0; look: "rival" }
        FilmTile { column: -1; look: "rival" }

        FilmTile { id: gate; row: 1; column: 0.5; letter: "گ"; look: film.held ? "own" : film.taps >= 1 ? "selected" : "letter" }
        FilmTile { id: flower; row: 1; column: 1.5; letter: "ل"; look: film.held ? "own" : film.taps >= 2 ? "selected" : "letter" }
        FilmTile { id: front; row: 1; column: -0.5; letter: "ب"; look: film.atGate ? "rival" : "letter" }

        FilmTile {
            row: 2
            look: "castle-blue"

            Icon {
                anchors { centerIn: parent; verticalCenterOffset: -14 }
                size: 130
                sprite: `qrc:/art/board/castle-blue${film.atGate ? "-attacked" : ""}.svg`
            }
        }

        ImageWidget { x: front.x; y: front.y; width: front.width; height: front.height; opacity: film.heldFlash; active: opacity > 0; sprite: "qrc:/art/board/tile-flash.svg" }
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: cells.y + 2 * 169 * 0.75 - 70
        size: 80
        sprite: "qrc:/art/glyphs/warning.svg"
        active: film.atGate
    }

    HandPointer {
        readonly property Item target: film.taps >= 1 ? flower : gate
        x: target.x + target.width / 2 - width / 2 + 10
        y: cells.y + target.y + target.height / 2 - height / 2 + 20
        active: film.time > 1.9 && film.time < 3.4
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// How a rival's cell is taken: a word that touches it sets it free, and the next word takes it.
ClipPlayer {
    id: film

    // The taps: "آ" and "ب" make the first word, the freed "ر" and "و" the second.
    readonly property int taps: time < 1 ? 0 : time < 1.7 ? 1 : time < 4 ? 2 : time < 4.7 ? 3 : 4
    readonly property bool firstWon: time >= 2.5
    readonly property bool secondWon: time >= 5.5
    readonly property real freedFlash: Math.max(0, 1 - Math.abs(time - 2.6) * 2)
    readonly property real takenFlash: Math.max(0, 1 - Math.abs(time - 5.6) * 2)

    width: 840
    height: 700
    duration: 8
    loop: true

    Panel { anchors.fill: parent; tone: "well" }

    Item {
        id: cells
        y: 90
        width: film.width

        FilmTile { column: 1.5; look: "rival" }
        FilmTile { id: claimed; column: 0.5; letter: "ر"; look: film.secondWon ? "own" : film.taps >= 3 ? "selected" : film.firstWon ? "letter" : "rival" }
        FilmTile { id: last; column: -0.5; letter: "و"; look: film.secondWon ? "own" : film.taps >= 4 ? "selected" : "letter" }

        FilmTile { row: 1; column: 1; look: "rival" }
        FilmTile { id: first; row: 1; column: 0; letter: "آ"; look: film.firstWon ? "own" : film.taps >= 1 ? "selected" : "letter" }
        FilmTile { id: second; row: 1; column: -1; letter: "ب"; look: film.firstWon ? "own" : film.taps >= 2 ? "selected" : "letter" }

        FilmTile { row: 2; column: 0.5; look: "own" }
        FilmTile { row: 2; column: -0.5; look: "own" }

        ImageWidget { x: claimed.x; y: claimed.y; width: claimed.width; height: claimed.height; opacity: film.freedFlash + film.takenFlash; active: opacity > 0; sprite: "qrc:/art/board/tile-flash.svg" }
    }

    HandPointer {
        readonly property var targets: [first, second, claimed, last]
        readonly property Item target: targets[Math.min(film.taps, 3)]
        x: target.x + target.width / 2 - width / 2 + 10
        y: cells.y + target.y + target.height / 2 - height / 2 + 20
        active: (film.time > 0.4 && film.time < 1.9) || (film.time > 3.4 && film.time < 4.9)
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// Three acts on the corner of a board: the shield, the hint and the time reset. In each a hand taps the power-up.
ClipPlayer {
    id: film

    readonly property real actSeconds: 5
    readonly property int act: Math.min(2, Math.floor(time / actSeconds))
    // Seconds since this act's tap; negative before it.
    readonly property real sinceTap: time - act * actSeconds - 1.4

    readonly property real shieldFlight: act === 0 ? Math.max(0, Math.min(1, sinceTap / 1.1)) : 0
    readonly property bool besieged: act === 0 && shieldFlight < 1
    readonly property string gate: besieged ? "rival" : "own"
    readonly property int hinted: act === 1 ? Math.max(0, Math.min(4, Math.ceil(sinceTap / 0.4))) : 0
    readonly property real timeLeft: act !== 2 ? 0.7 : sinceTap < 0 ? 0.06 - sinceTap * 0.12 : Math.min(0.06 + sinceTap * 2, 1.02 - sinceTap * 0.04)

    width: 840
    height: 1130
    duration: 3 * actSeconds
    loop: true

    Panel { width: film.width; height: 950; tone: "well" }

    ProgressBar {
        x: 60
        y: 44
        width: film.width - 120
        tone: film.timeLeft < 0.3 ? "red" : "blue"
        value: film.timeLeft
    }

    Item {
        id: cells
        y: 130
        width: film.width

        FilmTile { column: 2; letter: "م" }
        FilmTile { column: 1; letter: "ک"; look: film.act === 0 ? "rival" : film.hinted > 0 ? "selected" : "letter" }
        FilmTile { column: 0; letter: "ت"; look: film.hinted > 1 ? "selected" : "letter" }
        FilmTile { column: -1; letter: "ا"; look: film.hinted > 2 ? "selected" : "letter" }
        FilmTile { column: -2; letter: "ب"; look: film.hinted > 3 ? "selected" : "letter" }

        FilmTile { row: 1; column: 1.5; letter: "ر"; look: film.act === 0 ? "rival" : "letter" }
        FilmTile { row: 1; column: 0.5; look: film.gate }
        FilmTile { row: 1; column: -0.5; letter: "ن"; look: film.besieged ? "letter" : "own" }
        FilmTile { row: 1; column: -1.5; letter: "و" }

        FilmTile { row: 2; column: 1; look: film.gate }
        FilmTile { row: 2; column: -1; letter: "ی"; look: film.besieged ? "letter" : "own" }

        FilmTile {
            id: castle
            row: 2
            look: "castle-blue"

            Icon {
                anchors { centerIn: parent; verticalCenterOffset: -14 }
                size: 138
                sprite: `qrc:/art/board/castle-blue${film.besieged ? "-attacked" : ""}.svg`
            }
        }
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 572
        width: 420
        height: 110
        tone: film.hinted > 0 ? "ivory" : ""

        Label { anchors.centerIn: parent; text: "کتاب".slice(0, film.hinted); color: Theme.ink; fontSize: Theme.fontTitle }
    }

    RightToLeftRow {
        id: buttons
        anchors.horizontalCenter: parent.horizontalCenter
        y: 740
        enabled: false

        PowerUp { id: hint; key: "TITLE_GAME_HINT"; icon: "qrc:/icons/light-bulb.svg"; lit: film.act === 1; priced: false }
        PowerUp { id: extraTime; key: "TITLE_GAME_RESET_TIME"; icon: "qrc:/icons/hourglass-not-done.svg"; lit: film.act === 2; priced: false }
        PowerUp { id: shield; key: "TITLE_GAME_SHIELD"; icon: "qrc:/art/shield.svg"; lit: film.act === 0; priced: false }
    }

    HandPointer {
        x: buttons.x + [shield, hint, extraTime][film.act].x + 20
        y: buttons.y + 20
        active: film.sinceTap > -1.2 && film.sinceTap < 0.3
    }

    Icon {
        readonly property real fromX: buttons.x + shield.x + shield.width / 2
        readonly property real toY: cells.y + castle.y + castle.height / 2

        x: fromX + (film.width / 2 - fromX) * film.shieldFlight - width / 2
        y: buttons.y + (toY - buttons.y) * film.shieldFlight - 220 * Math.sin(Math.PI * film.shieldFlight) - height / 2
        active: film.act === 0 && film.sinceTap > 0 && opacity > 0
        opacity: Math.min(1, 3.6 - film.sinceTap * 2)
        scale: 0.5 + 0.5 * film.shieldFlight + 0.6 * Math.sin(Math.PI * film.shieldFlight)
        size: 220
        sprite: "qrc:/art/shield.svg"
    }

    Paragraph {
        y: 976
        width: film.width
        height: 150
        key: ["MESSAGE_GAME_FILM_SHIELD", "MESSAGE_GAME_FILM_HINT", "MESSAGE_GAME_FILM_RESET_TIME"][film.act]
    }
}

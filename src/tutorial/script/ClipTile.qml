import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A cell of a clip: "own", "rival", "letter", "selected" or a castle.
Node {
    id: cell

    property string kind: "letter"
    property string letter: ""
    property real flash: 0

    width: 132
    height: 150

    ImageWidget {
        anchors.fill: parent
        sprite: {
            switch (cell.kind) {
            case "own": return "qrc:/art/board/tile-own.svg";
            case "rival": return "qrc:/art/board/tile-rival.svg";
            case "selected": return "qrc:/art/board/tile-selected.svg";
            case "castle": return "qrc:/art/board/tile-castle-blue.svg";
            case "rivalCastle": return "qrc:/art/board/tile-castle-red.svg";
            default: return "qrc:/art/board/tile-letter.svg";
            }
        }
    }
    Label {
        anchors { fill: parent; bottomMargin: 22 }
        active: cell.kind === "letter" || cell.kind === "selected"
        text: cell.letter
        color: Theme.ink
        font: TextWidget.Black
        fontSize: 66
    }
    ImageWidget { anchors.fill: parent; opacity: cell.flash; active: opacity > 0; sprite: "qrc:/art/board/tile-flash.svg" }
}

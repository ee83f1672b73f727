import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// A picture of a tile for films. Columns count from the middle of the parent, and rows from its top.
ImageWidget {
    id: tile

    property real column
    property int row
    // The end of a name in art/board: "letter", "own", "rival", "selected" and so on.
    property string look: "letter"
    property string letter

    x: parent.width / 2 + (column - 0.5) * width
    y: row * height * 0.75
    width: 146
    height: 169
    sprite: `qrc:/art/board/tile-${look}.svg`

    Label {
        anchors { fill: parent; bottomMargin: 12 }
        active: tile.look === "letter" || tile.look === "selected"
        text: tile.letter
        color: Theme.ink
        font: TextWidget.Black
        fontSize: 76
    }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Match

// A line about the state of the match, on a dark plate.
Pill {
    property alias key: words.key
    property alias glyph: symbol.name

    width: row.width + 72
    height: 76
    active: false
    color: Theme.night

    RightToLeftRow {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Glyph { id: symbol; size: 48; color: Theme.saffron }
        Label { id: words; color: Theme.saffron; fontSize: 40 }
    }
}

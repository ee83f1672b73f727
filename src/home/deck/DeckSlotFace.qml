import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

// The tappable ground of a deck slot, with a plus while it is empty.
TapArea {
    id: root

    property string filledTone
    readonly property alias emptyMark: plus

    anchors.fill: parent

    Panel {
        anchors.fill: parent
        tone: plus.active ? "well" : root.filledTone
    }

    Glyph {
        id: plus
        anchors.centerIn: parent
        name: "plus"
        size: 64
        color: Theme.textMuted
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// The ground under the tiles, as a child of a board. Its rim takes the colour of the side whose node is switched on.
ImageWidget {
    readonly property alias ownTurn: own
    readonly property alias rivalTurn: rival

    anchors.centerIn: parent
    z: -1
    width: 1076
    height: 990
    sprite: `qrc:/art/board/plate${own.active ? "-own" : rival.active ? "-rival" : ""}.svg`

    Node { id: own; active: false }
    Node { id: rival; active: false }
}

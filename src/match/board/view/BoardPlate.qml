import QtQuick
import Tessaron.Platform
import Tessaron.Match

// The ground under the tiles, as a child of a board. Its rim takes the colour of the side whose node is switched on.
Node {
    readonly property alias ownTurn: own
    readonly property alias rivalTurn: rival

    anchors.centerIn: parent
    z: -1
    width: 1076
    height: 990

    // Three pictures, so that a change of turn has none to draw anew.
    ImageWidget { anchors.fill: parent; active: !own.active && !rival.active; sprite: "qrc:/art/board/plate.svg" }
    ImageWidget { id: own; anchors.fill: parent; active: false; sprite: "qrc:/art/board/plate-own.svg" }
    ImageWidget { id: rival; anchors.fill: parent; active: false; sprite: "qrc:/art/board/plate-rival.svg" }
}

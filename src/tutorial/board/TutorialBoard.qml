import QtQuick
import Tessaron.Platform
import Tessaron.Match
import Tessaron.Tutorial

// The board of the tutorial. `overlay` lies between the tiles at the back and those brought to the front.
TutorialBoardController {
    readonly property alias overlay: dim

    width: 1076
    height: 990

    tileTemplate: TutorialTile {}
    farCastleTemplate: TutorialCastle { rival: true }
    nearCastleTemplate: TutorialCastle {}
    lineTemplate: BoardConnector {}
    step1Boarder: firstGround
    defaultBoarder: ground

    ImageWidget { id: ground; anchors.fill: parent; z: -1; sprite: "qrc:/art/board/plate.svg" }
    ImageWidget { id: firstGround; anchors.fill: parent; z: -1; active: false; sprite: "qrc:/art/board/plate-own.svg" }
    Node { id: dim; anchors { fill: parent; margins: -400 } z: 5 }
}

import QtQuick
import Tessaron.Match

BoardController {
    readonly property alias plate: ground
    readonly property alias fallenCastle: fallen

    width: ground.width
    height: ground.height

    tileTemplate: BoardTile {}
    farCastleTemplate: CastleTile { rival: true }
    nearCastleTemplate: CastleTile {}
    lineTemplate: BoardConnector {}

    BoardPlate { id: ground }
    FallenCastle { id: fallen; z: 0.5 }
}

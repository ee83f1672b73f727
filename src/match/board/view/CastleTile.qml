import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// The own castle, or the rival's.
BoardTile {
    id: castle

    property bool rival: false
    readonly property string side: rival ? "red" : "blue"

    mBoardSetting: BoardItemSettingUi {
        baseIcon1: `qrc:/art/board/castle-${castle.side}.svg`
        baseLoseIcon1: `qrc:/art/board/castle-${castle.side}-attacked.svg`
    }
    mBaseIconSpr: icon
    mWinEffect: blast
    mBaselines: [gilding]

    overlays: [
        ImageWidget { anchors.fill: parent; sprite: `qrc:/art/board/tile-castle-${castle.side}.svg` },
        ImageWidget { id: gilding; anchors.fill: parent; sprite: "qrc:/art/board/tile-outline.svg" },
        Icon { id: icon; anchors { centerIn: parent; verticalCenterOffset: -14 } size: castle.width * 0.94 }
    ]

    Icon {
        id: blast
        // Above the tiles around it.
        parent: castle.parent
        x: castle.x + (castle.width - width) / 2
        y: castle.y + (castle.height - height) / 2
        z: 20
        opacity: castle.active ? 1 : 0
        active: false
        size: 520
        sprite: "qrc:/art/glow.svg"

        Icon { anchors.centerIn: parent; size: 300; sprite: "qrc:/art/particles/spark.svg" }
    }
}

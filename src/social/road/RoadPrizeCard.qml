import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// What every row of the trophy road shows: its milestone on the bar, and a card. The prize itself goes inside.
Node {
    id: root

    default property alias prize: showcase.data
    required property bool reached
    required property bool claimed
    property alias kindKey: kind.key
    readonly property bool ready: reached && !claimed
    readonly property alias button: claim
    readonly property alias cups: milestone.label

    width: 1080
    height: 330

    Rectangle { x: 400; y: 159; width: 100; height: 12; color: root.reached ? Theme.saffron : Theme.rim }
    CurrencyChip { id: milestone; x: 262; y: 131; width: 204; height: 68; icon: "qrc:/art/cup.svg" }

    Panel {
        x: 484
        width: 572
        height: root.height
        tone: root.ready ? "own" : root.reached ? "well" : ""

        Icon { anchors.centerIn: showcase; size: 380; sprite: "qrc:/art/glow.svg"; active: root.ready }
        Item { id: showcase; x: 296; y: 30; width: 250; height: 262; opacity: root.claimed ? 0.55 : 1 }
        Heading { id: kind; x: 28; y: 50; width: 256; height: 80; fontSize: Theme.fontLarge }

        GameButton {
            id: claim
            x: 28
            y: 156
            width: 256
            height: Theme.touchSize
            tone: "green"
            fontSize: Theme.fontBody
            key: root.ready ? "TITLE_ROAD_CLAIM" : ""
            icon: root.ready ? "" : root.claimed ? "qrc:/art/tick.svg" : "qrc:/art/glyphs/lock.svg"
        }
    }
}

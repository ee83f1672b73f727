import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The player's cups, the way to the next prize of the trophy road, and that prize.
TapArea {
    readonly property alias background: plate
    readonly property alias shine: glow
    readonly property alias cups: cupCount
    readonly property alias fill: bar.fill
    readonly property alias prize: next
    readonly property alias coinIcon: coin
    readonly property alias coinAmount: amount
    readonly property alias avatarIcon: avatar
    readonly property alias chatIcon: chat
    readonly property alias emojiIcon: emoji

    width: Theme.contentWidth
    height: 180

    Panel { id: plate; anchors.fill: parent }
    Icon { x: 850; y: 22; size: 124; sprite: "qrc:/art/cup.svg" }
    Heading { id: cupCount; x: 640; y: 18; width: 180; height: 76; align: TextWidget.Right; fontSize: 56; outlineWidth: 5 }

    Label {
        x: 196
        y: 24
        width: 440
        height: 60
        align: TextWidget.Left
        fontSize: Theme.fontSmall
        key: glow.active ? "TITLE_HOME_ROAD_READY" : "TITLE_ROAD"
        color: glow.active ? Theme.brown : Theme.textMuted
    }

    ProgressBar { id: bar; x: 190; y: 96; width: 650; height: 48; tone: glow.active ? "green" : "gold" }
    Icon { id: glow; x: -50; y: -62; size: 296; sprite: "qrc:/art/glow.svg"; active: false }
    Icon { x: 36; y: 22; size: 124; sprite: "qrc:/art/chest.svg"; active: !next.active }

    Node {
        id: next
        x: 32
        y: 20
        width: 132
        height: 132
        active: false

        Pill { anchors.fill: parent }
        Icon { id: coin; x: 22; y: 8; size: 88; sprite: "qrc:/art/coin.svg" }
        Heading { id: amount; y: 80; width: parent.width; height: 56; fontSize: 40; outlineWidth: 5 }
        Icon { id: avatar; anchors.centerIn: parent; size: 120; sprite: "qrc:/avatars/unknown.svg" }
        Icon { id: chat; anchors.centerIn: parent; size: 96; sprite: "qrc:/icons/speech-balloon.svg" }
        Icon { id: emoji; anchors.centerIn: parent; size: 100; sprite: "qrc:/icons/star-struck.svg" }
    }
}

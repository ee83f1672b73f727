import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// A power-up with its name and its price.
PowerUpButton {
    id: root

    property alias icon: logo.sprite
    property alias key: caption.key
    property string tone: "violet"
    property alias priced: tag.active
    readonly property alias pricePanel: tag

    width: 196
    height: 200
    scale: pressed ? 0.95 : 1

    priceTxt: price

    ImageWidget {
        width: root.width
        height: 176
        sprite: `qrc:/art/buttons/${root.tone}.svg`
        slice: 52
        grey: !root.lit
    }

    Icon { id: logo; anchors.horizontalCenter: parent.horizontalCenter; y: -22; size: 112; grey: !root.lit }
    Heading { id: caption; x: 14; y: 88; width: root.width - 28; height: 54; fontSize: 34; opacity: root.lit ? 1 : 0.7 }

    Pill {
        id: tag
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 140
        height: 56
        color: "#050B26"

        Icon { x: 4; y: 4; size: 48; sprite: "qrc:/art/coin.svg" }
        Label { id: price; anchors { fill: parent; leftMargin: 52; rightMargin: 12; topMargin: 4 } font: TextWidget.Black; fontSize: 36 }
    }
}

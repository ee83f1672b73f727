import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

EnergyItemController {
    id: root

    property alias tone: ground.tone
    property alias picture: art.sprite
    property alias titleKey: title.key
    property alias currency: buy.icon
    property string buttonTone: "green"
    property bool unlimited: false

    width: 840
    height: 230

    energyCountTxt: count
    energyPriceTxt: buy.label
    descriptionTxt: description
    btn: buy
    priceGo: buy.iconImage
    extraPriceGo: tick
    defaultSpr: `qrc:/art/buttons/${buttonTone}.svg`
    deactivateSpr: "qrc:/art/buttons/grey.svg"

    Panel { id: ground; anchors.fill: parent }
    Icon { anchors.centerIn: art; size: 220; sprite: "qrc:/art/glow-blue.svg" }
    Icon { id: art; x: 650; y: 26; size: 164 }
    Heading { id: count; x: 640; y: 130; width: 90; height: 80; color: Theme.saffron }
    Glyph { x: 636; y: 116; active: root.unlimited; name: "infinity"; size: 100 }

    CentredColumn {
        x: 300
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
        spacing: 0

        Heading { id: title; width: 330; fontSize: Theme.fontBody; align: TextWidget.Right }
        Label { id: description; active: text !== ""; width: 330; fontSize: Theme.fontSmall; align: TextWidget.Right }
    }

    PriceButton { id: buy; x: 28; y: 46; width: 250; tone: root.buttonTone }
    Icon { id: tick; x: 8; y: 22; active: false; size: 72; sprite: "qrc:/art/tick.svg" }
}

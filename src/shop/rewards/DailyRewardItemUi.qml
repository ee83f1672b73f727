import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

DailyRewardItemController {
    id: root

    property alias picture: art.sprite
    readonly property bool received: ground.sprite === receivedSpr

    width: 260
    height: 330

    mCoinTxt: amount
    dayTxt: title
    mBtn: cell
    mImage: ground
    shine: today
    nowSpr: "qrc:/art/buttons/saffron.svg"
    receivedSpr: "qrc:/art/plates/panel-well.svg"
    soonSpr: "qrc:/art/plates/panel.svg"

    TapArea {
        id: cell
        anchors.fill: parent

        ImageWidget { id: ground; anchors.fill: parent; slice: 50 }
        Icon { id: today; anchors.centerIn: art; size: 260; sprite: "qrc:/art/rays.svg" }
        Icon { id: art; anchors.horizontalCenter: parent.horizontalCenter; y: 74; size: 156; opacity: root.received ? 0.4 : 1 }
        Icon { anchors.centerIn: art; active: root.received; size: 100; sprite: "qrc:/art/tick.svg" }
        Heading { id: title; y: 16; width: parent.width; height: 60; fontSize: Theme.fontSmall }
        Heading { id: amount; y: 226; width: parent.width; height: 76; fontSize: Theme.fontLarge; color: root.received ? Theme.textMuted : Theme.text }
        Badge { anchors.horizontalCenter: parent.horizontalCenter; y: 296; active: today.active; key: "TITLE_DAILY_TAKE"; tint: Theme.green }
    }
}

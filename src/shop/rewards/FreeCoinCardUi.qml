import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

FreeCoinCard {
    property alias picture: art.sprite
    property alias titleKey: title.key
    property alias tone: ground.tone

    width: 410
    height: 420

    btn: take
    icon: take.image
    coinPnl: prize
    coinTxt: amount
    tickPnl: tick
    timerTxt: countdown

    Panel { id: ground; anchors.fill: parent }
    Icon { anchors.centerIn: art; size: 240; sprite: "qrc:/art/glow-blue.svg" }
    Icon { id: art; anchors.horizontalCenter: parent.horizontalCenter; y: 26; size: 150 }
    Heading { id: title; x: 24; y: 182; width: 362; height: 70; fontSize: 40 }

    GameButton {
        id: take
        x: 35
        y: 258
        width: 340
        height: Theme.touchSize
        tone: "green"

        Node {
            id: prize
            anchors { fill: parent; bottomMargin: 16 }

            RightToLeftRow {
                anchors.centerIn: parent
                spacing: 10

                Heading { id: amount; fontSize: Theme.fontLarge }
                Icon { size: 66; sprite: "qrc:/art/coin.svg" }
            }
        }

        Heading { id: countdown; anchors.fill: prize; active: false; fontSize: 48 }
        Icon { id: tick; anchors.centerIn: prize; active: false; size: 84; sprite: "qrc:/art/tick.svg" }
    }
}

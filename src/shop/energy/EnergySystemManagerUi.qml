import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

// Lies over the whole home tab, which gives it a place in the header and one on the play button.
EnergySystemManager {
    id: root

    required property Item meterSlot
    required property Item costSlot

    energyRoot: [meter, cost]
    currentEnergyTxt: current
    maxEnergyTxt: maximum
    energyPerGameTxt: price
    minesTxt: minus
    energyPnl: bar
    counterPnl: counter
    infinityLogo: unlimited
    timerGo: countdown
    timeTxt: countdown.label
    energySlider: bar.fill
    energyFullSpr: "qrc:/art/plates/bar-green.svg"
    energyDefaultSpr: "qrc:/art/plates/bar-turquoise.svg"
    shopBtn: plus
    extraShopBtn: middle
    extraShopIconBtn: bolt
    energyEffect: flier
    energyTxt: spent
    defaultPosition: bolt
    targetPosition: costBolt

    Node {
        id: meter
        parent: root.meterSlot
        anchors.fill: parent
        active: false

        ProgressBar { id: bar; x: 34; y: 47; width: 346; height: 76 }

        Pill {
            id: unlimited
            anchors { fill: bar; margins: -2 }
            active: false
            color: Theme.turquoiseDark

            Glyph { anchors.centerIn: parent; name: "infinity"; size: 92 }
        }

        Node {
            id: counter
            anchors { fill: bar; topMargin: 6 }

            Heading { id: current; anchors { right: slash.left; verticalCenter: slash.verticalCenter } fontSize: 44; text: "0" }
            Heading { id: slash; anchors.centerIn: parent; width: 34; fontSize: 40; text: "/" }
            Heading { id: maximum; anchors { left: slash.right; verticalCenter: slash.verticalCenter } fontSize: 44 }
        }

        CountdownChip { id: countdown; anchors.horizontalCenter: bar.horizontalCenter; y: 126; width: 200; height: 48; fontSize: 30; color: Theme.night }
        Button { id: middle; x: 130; y: 20; width: 140; height: Theme.touchSize }

        TapArea {
            id: bolt
            x: -20
            y: 20

            Icon { anchors.centerIn: parent; size: 100; sprite: "qrc:/art/energy.svg" }
        }

        TapArea {
            id: plus
            x: 277
            y: 20

            Pill {
                anchors.centerIn: parent
                width: 64
                height: 64
                color: Theme.green

                Glyph { anchors.centerIn: parent; name: "plus"; size: 44 }
            }
        }
    }

    Pill {
        id: cost
        parent: root.costSlot
        anchors.fill: parent
        active: false
        color: Theme.night

        Heading { id: minus; x: 20; y: 4; width: 26; height: parent.height; fontSize: Theme.fontLarge; text: "-" }
        Heading { id: price; x: 44; y: 4; width: 56; height: parent.height; fontSize: 60 }
        Icon { id: costBolt; x: 96; anchors.verticalCenter: parent.verticalCenter; size: 80; sprite: "qrc:/art/energy.svg" }
    }

    Icon {
        id: flier
        size: 130
        sprite: "qrc:/art/energy.svg"

        Heading { id: spent; anchors { right: parent.left; verticalCenter: parent.verticalCenter } }
    }
}

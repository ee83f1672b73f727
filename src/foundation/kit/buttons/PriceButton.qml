import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Buys something: the currency, the price, and above them a line saying what for, if wanted.
TapArea {
    id: root

    property string tone: "green"
    property alias text: price.text
    property alias icon: currency.sprite
    property alias titleKey: heading.key
    readonly property alias title: heading
    readonly property alias iconImage: currency

    implicitWidth: 300
    implicitHeight: heading.text ? 180 : Theme.touchSize
    image: face
    label: price

    ButtonFace {
        id: face
        button: root
        tone: root.tone
    }

    CentredColumn {
        anchors { centerIn: parent; verticalCenterOffset: -8 }
        spacing: -4
        opacity: root.interactable ? 1 : 0.7

        Heading {
            id: heading
            active: text !== ""
            width: root.width - 48
            fontSize: Theme.fontSmall
        }

        RightToLeftRow {
            spacing: 10

            Heading {
                id: price
                width: Math.min(implicitWidth, root.width - (currency.active ? 116 : 48))
                fontSize: 46
            }

            Icon {
                id: currency
                active: sprite !== ""
                size: 62
                sprite: "qrc:/art/coin.svg"
            }
        }
    }
}

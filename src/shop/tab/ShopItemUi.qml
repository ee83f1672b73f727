import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

ShopItemController {
    width: Theme.contentWidth
    height: 210

    icon: picture
    mCoinCountTxt: amount
    mPriceTxt: price
    mCurrencyTxt: currency
    mBuyBtn: buy
    mPopular: mark
    descriptionTxt: mark.label

    Panel { anchors.fill: parent; tone: mark.active ? "violet" : "" }
    Icon { anchors.centerIn: picture; size: 230; sprite: "qrc:/art/glow.svg" }
    // The store's own picture replaces this one.
    Icon { id: picture; x: 780; y: 8; size: 186; sprite: "qrc:/art/packs/coins-2.svg" }

    RightToLeftRow {
        anchors { right: picture.left; rightMargin: Theme.gap; verticalCenter: picture.verticalCenter }
        spacing: Theme.gapSmall

        Heading { id: amount; fontSize: 72; color: Theme.saffron }
        Label { key: "TITLE_SHOP_COINS" }
    }

    GameButton {
        id: buy
        x: 28
        y: 32
        width: 350
        tone: "green"

        RightToLeftRow {
            anchors { centerIn: parent; verticalCenterOffset: -8 }
            spacing: 8

            Heading { id: price; width: Math.min(implicitWidth, 210); fontSize: 46 }
            Heading { id: currency; fontSize: Theme.fontTiny }
        }
    }

    Badge { id: mark; x: 420; y: -10 }
}

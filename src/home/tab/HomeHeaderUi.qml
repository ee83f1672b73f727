import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

HomeHeader {
    id: root

    readonly property alias meterSlot: meter

    width: parent.width
    height: Theme.headerHeight

    mCoinTxt: coins.label
    mPlusBtn: coins.button
    mInfoBtn: info
    mSettingBtn: settings
    mSettingAnimator: gear

    ImageWidget {
        width: root.width
        height: root.height / 0.9
        sprite: "qrc:/art/plates/header.svg"
        sizing: ImageWidget.Stretch
    }

    CurrencyChip { id: coins; x: 32; y: 47; width: 352; canAdd: root.canBuyCoins }
    Item { id: meter; x: 408; width: 380; height: 170 }
    IconButton { id: info; x: 804; y: 24; size: 104; glyph: "help" }
    IconButton { id: settings; x: 930; y: 24; size: 104; glyph: "settings" }

    Animator {
        id: gear
        clips: NumberAnimation {
            objectName: "Show"
            target: settings.iconImage
            property: "rotation"
            from: 0
            to: 180
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
}

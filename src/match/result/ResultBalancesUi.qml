import QtQuick
import Tessaron.Foundation
import Tessaron.Match

ResultBalances {
    // Where the fly-ins land.
    readonly property alias coinIcon: coins.iconImage
    readonly property alias cupIcon: cups.iconImage

    width: 640
    height: 76

    mCoinTxt: coins.label
    mCupTxt: cups.label

    CurrencyChip { id: coins; width: 300 }
    CurrencyChip { id: cups; x: 340; width: 260; icon: "qrc:/art/cup.svg" }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Match

ResultBalances {
    width: 640
    height: 76

    mCoinTxt: coins.label
    mCupTxt: cups.label
    coinIcon: coins.iconImage
    cupIcon: cups.iconImage

    CurrencyChip { id: coins; width: 300 }
    CurrencyChip { id: cups; x: 340; width: 260; icon: "qrc:/art/cup.svg" }
}

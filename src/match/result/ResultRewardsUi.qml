import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

ResultRewards {
    property alias showsXp: xp.active

    width: 960
    height: 470

    mCupCountTxt: cups.label
    mCoinCountTxt: coins.label
    mXpTxt: xp.label
    descriptionTxt: description

    Panel { anchors.fill: parent }

    Paragraph {
        id: description
        x: Theme.margin
        y: 20
        width: parent.width - 2 * Theme.margin
        height: 140
        font: TextWidget.Bold
    }

    RightToLeftRow {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170

        RewardTile { id: cups; icon: "qrc:/art/cup.svg" }
        RewardTile { id: coins; icon: "qrc:/art/coin.svg" }
        RewardTile { id: xp; icon: "qrc:/art/xp.svg" }
    }
}

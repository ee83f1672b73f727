import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Challenges

ChallengeReward {
    width: 840
    height: Math.max(230, rows.height + 2 * Theme.gap)

    firstParent: firstRow
    secondParent: secondRow
    cupImg: cup
    coinSprite: "qrc:/art/coin.svg"
    energySprite: "qrc:/art/energy.svg"
    unlimitedEnergySprite: "qrc:/art/packs/energy.svg"
    chatSprite: "qrc:/icons/speech-balloon.svg"

    itemTemplate: ChallengeRewardItem {
        id: item
        width: 146 * slotCount
        height: 174

        text: caption
        img: picture

        Icon { id: picture; x: (item.width - width) / 2; y: caption.text ? 0 : 17; size: caption.text ? 116 : 140 }
        Heading { id: caption; y: 120; width: item.width; height: 54; fontSize: Theme.fontSmall; outlineWidth: 4 }
    }

    Panel { anchors.fill: parent; tone: "well" }

    RightToLeftRow {
        anchors.centerIn: parent
        spacing: Theme.gap

        Icon { id: cup; size: 180; active: false }

        CentredColumn {
            id: rows
            spacing: Theme.gapSmall

            RightToLeftRow { id: firstRow; spacing: Theme.gapSmall }
            RightToLeftRow { id: secondRow; spacing: Theme.gapSmall }
        }
    }
}

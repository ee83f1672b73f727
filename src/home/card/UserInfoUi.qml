import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

UserInfo {
    id: root

    width: Theme.contentWidth
    height: 410

    nameTxt: name
    levelTxt: star.label
    totalCupTxt: totalCups.label
    seasonCupTxt: seasonCups.label
    winPercentTxt: won
    losePercentTxt: lost
    avatarImg: avatar.image
    winStatImg: lostPart

    Panel { anchors.fill: parent }

    AvatarFrame {
        id: avatar
        anchors { right: parent.right; rightMargin: 36 }
        y: Theme.gap
        size: 236

        LevelStar { id: star; x: -24; y: 140; size: 112 }
    }

    Heading {
        id: name
        anchors { left: parent.left; right: avatar.left; leftMargin: Theme.margin; rightMargin: Theme.gapLarge }
        y: 22
        height: 90
        align: TextWidget.Right
        fontSize: 58
    }

    RightToLeftRow {
        anchors.right: name.right
        y: 116

        CentredColumn {
            spacing: 8

            Label { key: "TITLE_CARD_SEASON_CUPS"; fontSize: Theme.fontTiny; color: Theme.textMuted }
            CurrencyChip { id: seasonCups; width: 300; icon: "qrc:/art/cup.svg" }
        }

        CentredColumn {
            spacing: 8

            Label { key: "TITLE_CARD_TOTAL_CUPS"; fontSize: Theme.fontTiny; color: Theme.textMuted }
            CurrencyChip { id: totalCups; width: 300; icon: "qrc:/icons/crown.svg" }
        }
    }

    RightToLeftRow {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 298
        spacing: Theme.gapSmall

        Label { width: 80; key: "TITLE_CARD_WON"; fontSize: Theme.fontSmall; color: Theme.textGood }
        Label { id: won; width: 110; font: TextWidget.Black; color: Theme.textGood }

        ProgressBar {
            id: bar
            width: 480
            height: 48
            tone: "green"
            value: root.hasPlayed ? 1 : 0

            ImageWidget {
                id: lostPart
                anchors.fill: bar.fill
                sprite: "qrc:/art/plates/bar-red.svg"
                slice: 29
            }
        }

        Label { id: lost; width: 110; font: TextWidget.Black; color: Theme.textBad }
        Label { width: 90; key: "TITLE_CARD_LOST"; fontSize: Theme.fontSmall; color: Theme.textBad }
    }
}

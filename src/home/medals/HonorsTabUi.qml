import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

HonorsTab {
    anchors.fill: parent
    active: false

    scroller: list
    mWinItems: wins
    mCupItems: cups
    mRankingItems: ranking
    mWinInARowItems: streak
    mRareWordItems: words

    ScrollList {
        id: list
        anchors.fill: parent
        spacing: 12

        MedalRowUi { id: wins; titleKey: "TITLE_MEDAL_WINS" }
        MedalRowUi { id: cups; titleKey: "TITLE_MEDAL_CUPS" }
        MedalRowUi { id: ranking; titleKey: "TITLE_MEDAL_RANKING" }
        MedalRowUi { id: streak; titleKey: "TITLE_MEDAL_STREAK" }
        MedalRowUi { id: words; titleKey: "TITLE_MEDAL_WORDS" }
    }
}

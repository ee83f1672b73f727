import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

// It stays in the layer of the pages, so that the card of a tapped player opens above it.
EndSeasonPopUp {
    anchors.fill: parent

    mAnimator: frame
    backBtn: frame.closeButton
    continueBtn: next
    leaderboardItems: [first, second, third]
    myRankItem: mine
    awards: [podium.first, podium.second, podium.third]

    PopUpFrame {
        id: frame
        titleKey: "TITLE_RANKINGS_SEASON_OVER"
        contentHeight: column.height + Theme.gap + next.height

        CentredColumn {
            id: column
            spacing: Theme.gapSmall

            LeagueAwards { id: podium }
            SectionTitle { width: podium.width; key: "TITLE_RANKINGS_WINNERS"; active: first.active }
            LeaderboardItemControllerUi { id: first; width: podium.width }
            LeaderboardItemControllerUi { id: second; width: podium.width }
            LeaderboardItemControllerUi { id: third; width: podium.width }
            SectionTitle { width: podium.width; key: "TITLE_RANKINGS_MY_PLACE" }
            LeaderboardItemControllerUi { id: mine; width: podium.width }
        }

        GameButton {
            id: next
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            key: "TITLE_COMMON_CONTINUE"
            tone: "saffron"
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

LeaderboardPage {
    body: view
    mLeaderboardItems: list
    mSeason: season
    mTotal: total
    mXp: xp
    emptyMessage: nobody
    failureMessage: failure

    SeasonLeaderboard {
        id: season
        btn: seasonHeader
        container: seasonArea
        mTotalBtn: seasonArea.topButton
        mNearMeBtn: seasonArea.nearMeButton
        mRemainTimeTxt: countdown.label
        awards: [podium.first, podium.second, podium.third]
    }

    LeaderboardBoard {
        id: total
        btn: totalHeader
        container: totalArea
        mTotalBtn: totalArea.topButton
        mNearMeBtn: totalArea.nearMeButton
    }

    LeaderboardBoard {
        id: xp
        btn: xpHeader
        container: xpArea
        mTotalBtn: xpArea.topButton
        mNearMeBtn: xpArea.nearMeButton
    }

    Node {
        id: view
        anchors.fill: parent

        RightToLeftRow {
            id: headers
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            spacing: Theme.gapSmall

            LeaderboardHeader { id: seasonHeader; titleKey: "TITLE_RANKINGS_SEASON"; sprite: "qrc:/art/cup.svg"; raised: season.selected }
            LeaderboardHeader { id: totalHeader; titleKey: "TITLE_RANKINGS_ALL_TIME"; sprite: "qrc:/icons/crown.svg"; raised: total.selected }
            LeaderboardHeader { id: xpHeader; titleKey: "TITLE_RANKINGS_XP"; sprite: "qrc:/art/xp.svg"; raised: xp.selected }
        }

        LeaderboardTables {
            id: seasonArea

            Panel {
                id: stakes
                anchors.horizontalCenter: parent.horizontalCenter
                y: 186
                width: Theme.contentWidth
                height: 370
                tone: "well"

                Label {
                    anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: countdown.verticalCenter }
                    key: "TITLE_RANKINGS_TIME_LEFT"
                    fontSize: 40
                    color: Theme.saffron
                }

                CountdownChip { id: countdown; x: 32; y: 28; width: 420; color: Theme.panel }
                LeagueAwards { id: podium; anchors.horizontalCenter: parent.horizontalCenter; y: 116 }
            }
        }

        LeaderboardTables { id: totalArea }
        LeaderboardTables { id: xpArea }

        LeaderboardList {
            id: list
            anchors { fill: parent; topMargin: season.selected ? stakes.y + stakes.height + 6 : 176; bottomMargin: 184 }
            scroller: rows
            sheet: rowSheet
            rowTemplate: LeaderboardItemControllerUi { active: false }

            ScrollList {
                id: rows
                anchors.fill: parent

                Node { id: rowSheet; width: Theme.contentWidth }
                // The season's shorter list ends with a little air.
                Node { width: 1; height: Theme.gap; active: season.selected }
                // Room after the last row: "around me" scrolls by the player's share of the rows, and only with this
                // room does that place show the player's row whole, the last one too, above the toggle.
                Node { width: 1; height: list.pitch - rows.spacing - 2 * rows.padding }
            }

            EmptyState { id: nobody; anchors.centerIn: parent; sprite: "qrc:/art/podium.svg"; key: "MESSAGE_RANKINGS_EMPTY"; active: false }
            EmptyState { id: failure; anchors.centerIn: parent; sprite: "qrc:/icons/satellite-antenna.svg"; key: "MESSAGE_RANKINGS_FAILED"; active: false }
        }
    }
}

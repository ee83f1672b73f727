import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match
import Tessaron.Tutorial

MatchMakingTutorial {
    id: page

    anchors.fill: parent

    mAnimator: frame
    // The cards fly out before the page goes.
    animationTime: 0.45
    leftPlayer: frame.rivalCard
    rightPlayer: frame.ownCard
    mTipsTxt: tip
    timerImg: frame.timerRing
    timerGo: frame.timer
    dividerGo: frame.divider
    mFirstOnlineGameMsg: "MESSAGE_TUTORIAL_PAGE_FIRST_ONLINE"
    mSecondOnlineGameMsg: "MESSAGE_TUTORIAL_PAGE_SECOND_ONLINE"

    VersusFrame {
        id: frame
        active: false
        titleKey: page.rivalFound ? "TITLE_MATCHMAKING_FOUND" : "TITLE_MATCHMAKING_SEARCHING"
        timerGlyph: page.rivalFound ? "tick" : "search"

        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.footY + 20
            width: 940
            height: 230
            tone: "well"

            Icon {
                id: bulb
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                sprite: "qrc:/icons/light-bulb.svg"
            }

            Paragraph {
                id: tip
                anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.margin; rightMargin: bulb.width + 2 * Theme.gap }
                fontSize: 40
            }
        }
    }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Match
import Tessaron.Social

FriendlyMatchMakingPopUp {
    id: page
    anchors.fill: parent

    mAnimator: frame
    mLeftPlayer: frame.rivalCard
    mRightPlayer: frame.ownCard
    timerImg: frame.timerRing
    timerGo: frame.timer
    dividerGo: frame.divider
    mCancellBtn: cancel

    VersusFrame {
        id: frame
        titleKey: page.accepted ? "TITLE_FRIENDLY_READY" : "TITLE_FRIENDLY_WAITING"
        timerGlyph: page.accepted ? "tick" : "clock"

        GameButton {
            id: cancel
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.footY + 60
            key: "TITLE_FRIENDLY_CANCEL"
            tone: "red"
            active: false
        }
    }
}

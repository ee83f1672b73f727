import QtQuick
import Tessaron.Foundation

ChallengeGiveUpPopup {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

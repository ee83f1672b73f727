import QtQuick
import Tessaron.Foundation
import Tessaron.Challenges

ChallengeGiveUpPopup {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

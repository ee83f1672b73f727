import QtQuick
import Tessaron.Foundation
import Tessaron.Challenges

ChallengeInfoPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

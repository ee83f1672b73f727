import QtQuick
import Tessaron.Foundation

ChallengeInfoPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

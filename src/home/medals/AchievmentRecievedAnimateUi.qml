import QtQuick
import Tessaron.Foundation

AchievmentRecievedAnimate {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

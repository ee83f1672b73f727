import QtQuick
import Tessaron.Foundation
import Tessaron.Home

AchievmentRecievedAnimate {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

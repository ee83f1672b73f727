import QtQuick
import Tessaron.Foundation
import Tessaron.Home

AchievementsPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

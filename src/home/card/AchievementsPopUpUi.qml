import QtQuick
import Tessaron.Foundation

AchievementsPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

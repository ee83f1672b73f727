import QtQuick
import Tessaron.Foundation

AchievmentsProgressPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

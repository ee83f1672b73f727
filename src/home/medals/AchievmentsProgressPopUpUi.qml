import QtQuick
import Tessaron.Foundation
import Tessaron.Home

AchievmentsProgressPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

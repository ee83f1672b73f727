import QtQuick
import Tessaron.Foundation

DailyRewardPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

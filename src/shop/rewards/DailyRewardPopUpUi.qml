import QtQuick
import Tessaron.Foundation
import Tessaron.Shop

DailyRewardPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

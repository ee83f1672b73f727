import QtQuick
import Tessaron.Foundation
import Tessaron.Home

RateUsPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

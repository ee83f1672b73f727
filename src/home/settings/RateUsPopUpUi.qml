import QtQuick
import Tessaron.Foundation

RateUsPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

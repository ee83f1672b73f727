import QtQuick
import Tessaron.Foundation
import Tessaron.Shop

FreeCoinPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

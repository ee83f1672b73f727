import QtQuick
import Tessaron.Foundation
import Tessaron.Shop

BuyItemPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

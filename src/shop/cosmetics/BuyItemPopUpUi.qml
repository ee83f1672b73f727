import QtQuick
import Tessaron.Foundation

BuyItemPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Shop

EnergyPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation

EnergyPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

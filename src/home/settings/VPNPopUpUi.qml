import QtQuick
import Tessaron.Foundation

VPNPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Home

VPNPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

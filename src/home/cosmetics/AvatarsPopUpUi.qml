import QtQuick
import Tessaron.Foundation
import Tessaron.Home

AvatarsPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

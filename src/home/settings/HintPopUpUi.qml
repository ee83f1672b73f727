import QtQuick
import Tessaron.Foundation
import Tessaron.Home

HintPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

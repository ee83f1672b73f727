import QtQuick
import Tessaron.Foundation
import Tessaron.Home

ForceUpdatePopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

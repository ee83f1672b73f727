import QtQuick
import Tessaron.Foundation
import Tessaron.Home

NewsPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

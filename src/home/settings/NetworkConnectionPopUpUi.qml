import QtQuick
import Tessaron.Foundation
import Tessaron.Home

NetworkConnectionPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

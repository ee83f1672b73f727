import QtQuick
import Tessaron.Foundation

WarningPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation

ForceUpdatePopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

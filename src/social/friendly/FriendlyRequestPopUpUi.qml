import QtQuick
import Tessaron.Foundation

FriendlyRequestPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

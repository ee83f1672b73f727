import QtQuick
import Tessaron.Foundation

FriendlyMatchRequestPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation

FriendlyMatchMakingPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

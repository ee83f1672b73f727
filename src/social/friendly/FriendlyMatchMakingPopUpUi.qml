import QtQuick
import Tessaron.Foundation
import Tessaron.Social

FriendlyMatchMakingPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

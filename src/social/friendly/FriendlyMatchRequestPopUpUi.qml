import QtQuick
import Tessaron.Foundation
import Tessaron.Social

FriendlyMatchRequestPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Social

FriendlyRequestPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

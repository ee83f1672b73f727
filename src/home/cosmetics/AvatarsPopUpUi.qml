import QtQuick
import Tessaron.Foundation

AvatarsPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

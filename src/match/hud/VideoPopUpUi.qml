import QtQuick
import Tessaron.Foundation

VideoPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

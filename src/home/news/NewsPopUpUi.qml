import QtQuick
import Tessaron.Foundation

NewsPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

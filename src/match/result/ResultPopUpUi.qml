import QtQuick
import Tessaron.Foundation

ResultPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

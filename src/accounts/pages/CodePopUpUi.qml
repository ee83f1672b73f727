import QtQuick
import Tessaron.Foundation

CodePopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

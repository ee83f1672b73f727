import QtQuick
import Tessaron.Foundation
import Tessaron.Match

VideoPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

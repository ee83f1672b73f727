import QtQuick
import Tessaron.Foundation
import Tessaron.Match

ResultPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

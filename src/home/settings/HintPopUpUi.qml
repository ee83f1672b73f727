import QtQuick
import Tessaron.Foundation

HintPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

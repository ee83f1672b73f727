import QtQuick
import Tessaron.Foundation

FreeCoinPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation

NetworkConnectionPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

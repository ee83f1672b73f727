import QtQuick
import Tessaron.Foundation

CoolWordPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

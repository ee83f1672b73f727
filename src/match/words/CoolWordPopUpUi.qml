import QtQuick
import Tessaron.Foundation
import Tessaron.Match

CoolWordPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

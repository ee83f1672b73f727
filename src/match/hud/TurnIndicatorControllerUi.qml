import QtQuick
import Tessaron.Foundation

TurnIndicatorController {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

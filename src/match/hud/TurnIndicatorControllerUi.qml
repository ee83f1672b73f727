import QtQuick
import Tessaron.Foundation
import Tessaron.Match

TurnIndicatorController {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

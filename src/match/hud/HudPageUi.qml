import QtQuick
import Tessaron.Foundation
import Tessaron.Match

HudPage {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

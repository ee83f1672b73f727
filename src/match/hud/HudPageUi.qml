import QtQuick
import Tessaron.Foundation

HudPage {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

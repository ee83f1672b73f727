import QtQuick
import Tessaron.Foundation
import Tessaron.Home

DialogueController {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation

DialogueController {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

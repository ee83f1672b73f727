import QtQuick
import Tessaron.Foundation

LeaguePage {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

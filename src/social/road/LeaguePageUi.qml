import QtQuick
import Tessaron.Foundation
import Tessaron.Social

LeaguePage {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Social

EndSeasonPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation

EndSeasonPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

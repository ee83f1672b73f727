import QtQuick
import Tessaron.Foundation
import Tessaron.Social

GameHistoryPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation

GameHistoryPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

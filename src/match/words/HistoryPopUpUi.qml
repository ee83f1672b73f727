import QtQuick
import Tessaron.Foundation

HistoryPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Match

HistoryPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

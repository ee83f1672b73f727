import QtQuick
import Tessaron.Foundation

MatchMakingPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Match

MatchMakingPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

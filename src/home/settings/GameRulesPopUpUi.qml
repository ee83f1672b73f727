import QtQuick
import Tessaron.Foundation
import Tessaron.Home

GameRulesPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

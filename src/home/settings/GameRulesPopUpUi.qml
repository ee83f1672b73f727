import QtQuick
import Tessaron.Foundation

GameRulesPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation

LevelUpPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

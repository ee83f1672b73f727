import QtQuick
import Tessaron.Foundation
import Tessaron.Shop

LevelUpPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

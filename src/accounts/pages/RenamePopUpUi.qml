import QtQuick
import Tessaron.Foundation

RenamePopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

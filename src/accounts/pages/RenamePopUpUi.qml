import QtQuick
import Tessaron.Foundation
import Tessaron.Accounts

RenamePopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

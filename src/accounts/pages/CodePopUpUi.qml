import QtQuick
import Tessaron.Foundation
import Tessaron.Accounts

CodePopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Accounts

WarningPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

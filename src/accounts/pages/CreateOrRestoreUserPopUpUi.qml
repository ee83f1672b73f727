import QtQuick
import Tessaron.Foundation
import Tessaron.Accounts

CreateOrRestoreUserPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

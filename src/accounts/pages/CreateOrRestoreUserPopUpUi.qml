import QtQuick
import Tessaron.Foundation

CreateOrRestoreUserPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Home

SettingPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation

SettingPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

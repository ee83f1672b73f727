import QtQuick
import Tessaron.Foundation
import Tessaron.Home

ForceUpdatePopUp {
    anchors.fill: parent
    z: Theme.layerDialog

    mAnimator: frame
    mYesBtn: update
    mSendLogBtn: support

    NoticeFrame {
        id: frame
        titleKey: "TITLE_UPDATE"
        sprite: "qrc:/icons/rocket.svg"
        messageKey: "MESSAGE_UPDATE"

        GameButton { id: update; key: "TITLE_UPDATE_NOW" }
        GameButton { id: support; tone: "blue"; key: "TITLE_COMMON_CONTACT_SUPPORT" }
    }
}

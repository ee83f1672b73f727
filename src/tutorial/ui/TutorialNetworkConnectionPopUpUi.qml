import QtQuick
import Tessaron.Foundation
import Tessaron.Home
import Tessaron.Tutorial

TutorialNetworkConnectionPopUp {
    anchors.fill: parent
    z: Theme.layerDialog

    mAnimator: frame
    mRetryBtn: retry
    mShareBtn: support

    NoticeFrame {
        id: frame
        titleKey: "TITLE_OFFLINE"
        sprite: "qrc:/icons/satellite-antenna.svg"
        messageKey: "MESSAGE_OFFLINE"

        GameButton { id: retry; key: "TITLE_COMMON_RETRY" }
        GameButton { id: support; tone: "blue"; key: "TITLE_COMMON_CONTACT_SUPPORT" }
    }
}

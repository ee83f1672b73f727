import QtQuick
import Tessaron.Foundation
import Tessaron.Social

FriendlyRequestPopUp {
    anchors.fill: parent
    z: Theme.layerBusy - 1

    mAnimator: banner
    mMsgTxt: banner.label
    mBtn: open

    NoticeBanner {
        id: banner
        icon: "qrc:/icons/handshake.svg"

        GameButton { id: open; width: 240; key: "TITLE_FRIENDS_SEE"; tone: "saffron" }
    }
}

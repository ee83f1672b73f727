import QtQuick
import Tessaron.Foundation
import Tessaron.Social

FriendlyMatchRequestPopUp {
    anchors.fill: parent
    z: Theme.layerBusy - 1

    mAnimator: banner
    mMsgTxt: banner.label
    mBtn: accept
    mCancellBtn: close

    NoticeBanner {
        id: banner
        icon: "qrc:/icons/crossed-swords.svg"

        GameButton { id: accept; width: 240; key: "TITLE_FRIENDLY_ACCEPT"; tone: "green" }
        IconButton { id: close; glyph: "close"; tone: "red" }
    }
}

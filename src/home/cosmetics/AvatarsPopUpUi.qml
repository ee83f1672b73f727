import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home
import Tessaron.Shop

AvatarsPopUp {
    anchors.fill: parent

    mAnimator: frame
    backBtn: frame.closeButton
    scroller: list
    cellTemplate: Component { AvatarShopViewUi { width: 280 } }

    PopUpFrame {
        id: frame
        titleKey: "TITLE_PROFILE_CHOOSE_AVATAR"
        panelWidth: 980
        panelHeight: 1600
        padding: 40

        ScrollList { id: list; anchors.fill: parent; columns: 3; padding: 20 }
    }
}

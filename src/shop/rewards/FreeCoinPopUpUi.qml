import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

FreeCoinPopUp {
    // The main menu switches these off outside Iran.
    readonly property alias instagramEntry: instagram
    readonly property alias telegramEntry: telegram

    anchors.fill: parent

    mAnimator: frame
    backBtn: frame.closeButton
    mDaily: daily
    mFreeCoin: video
    mInviteFriend: invitation
    mSupportUs: vote
    mJoinInstagram: instagram
    mJoinTelegram: telegram

    PopUpFrame {
        id: frame
        titleKey: "TITLE_HOME_GIFT"
        contentHeight: cards.height

        Grid {
            id: cards
            columns: 2
            spacing: 20
            layoutDirection: Qt.RightToLeft

            FreeCoinCardUi { id: daily; tone: "violet"; titleKey: "TITLE_DAILY_PRIZE"; picture: "qrc:/icons/wrapped-gift.svg" }
            FreeCoinCardUi { id: video; tone: "violet"; titleKey: "TITLE_SHOP_WATCH_VIDEO"; picture: "qrc:/icons/clapper-board.svg" }
            FreeCoinCardUi { id: instagram; titleKey: "TITLE_GIFT_INSTAGRAM"; picture: "qrc:/icons/camera.svg" }
            FreeCoinCardUi { id: telegram; titleKey: "TITLE_GIFT_TELEGRAM"; picture: "qrc:/icons/megaphone.svg" }
            FreeCoinCardUi { id: invitation; titleKey: "TITLE_GIFT_INVITE"; picture: "qrc:/icons/handshake.svg" }
            FreeCoinCardUi { id: vote; titleKey: "TITLE_GIFT_VOTE"; picture: "qrc:/icons/red-heart.svg" }
        }
    }
}

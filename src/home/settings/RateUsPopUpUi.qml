import QtQuick
import Tessaron.Foundation
import Tessaron.Home

RateUsPopUp {
    anchors.fill: parent

    mAnimator: frame
    mRateBtn: rate
    backBtn: later

    NoticeFrame {
        id: frame
        titleKey: "TITLE_RATE_US"
        sprite: "qrc:/icons/glowing-star.svg"
        messageKey: "MESSAGE_RATE_US"

        GameButton { id: rate; key: "TITLE_RATE_US_RATE" }
        GameButton { id: later; tone: "blue"; key: "TITLE_RATE_US_LATER" }
    }
}

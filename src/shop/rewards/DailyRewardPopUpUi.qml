import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

DailyRewardPopUp {
    anchors.fill: parent

    mAnimator: frame
    backBtn: frame.closeButton
    items: [day1, day2, day3, day4, day5, day6, day7]

    PopUpFrame {
        id: frame
        titleKey: "TITLE_DAILY_PRIZE"
        contentHeight: ladder.y + ladder.height + 20

        Label { width: parent.width; height: 70; key: "MESSAGE_DAILY_ABOUT"; fontSize: 40; color: Theme.textMuted }

        Flow {
            id: ladder
            y: 96
            width: parent.width
            spacing: 30
            layoutDirection: Qt.RightToLeft

            DailyRewardItemUi { id: day1; picture: "qrc:/art/packs/coins-1.svg" }
            DailyRewardItemUi { id: day2; picture: "qrc:/art/packs/coins-1.svg" }
            DailyRewardItemUi { id: day3; picture: "qrc:/art/packs/coins-2.svg" }
            DailyRewardItemUi { id: day4; picture: "qrc:/art/packs/coins-3.svg" }
            DailyRewardItemUi { id: day5; picture: "qrc:/art/packs/coins-4.svg" }
            DailyRewardItemUi { id: day6; picture: "qrc:/art/packs/coins-5.svg" }
            DailyRewardItemUi { id: day7; width: ladder.width; picture: "qrc:/art/packs/coins-6.svg" }
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

AchievmentsProgressPopUp {
    id: root

    anchors.fill: parent

    mAnimator: frame
    backBtn: frame.closeButton
    mICon: medal
    mProgressPnl: bar
    mSlider: bar.fill
    mTargerTxt: bar.label
    mProgressDescriptionTxt: goal
    mUnavailablePnl: description
    mDescriptionTxt: description

    PopUpFrame {
        id: frame
        titleKey: "TITLE_MEDAL"
        contentHeight: column.height

        CentredColumn {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter

            Node {
                width: 840
                height: medal.height

                Icon { anchors.centerIn: parent; size: 540; sprite: "qrc:/art/glow.svg" }
                Icon { id: medal; anchors.centerIn: parent; size: 352 }
            }

            Paragraph { id: goal; width: 800; active: !root.earned; font: TextWidget.Bold }
            ProgressBar { id: bar; width: 720; height: 72 }

            Paragraph {
                id: description
                width: 800
                font: root.earned ? TextWidget.Bold : TextWidget.Normal
                color: root.earned ? Theme.textGood : Theme.textMuted
            }
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

GameRulesPopUp {
    component Example: Pill {
        id: example

        property alias sprite: mark.sprite
        property alias textColor: word.color
        readonly property alias label: word

        active: word.text !== ""
        width: 440
        height: 96
        color: Theme.night

        Icon { id: mark; anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter } size: 68 }
        Label { id: word; anchors { fill: parent; leftMargin: 30; rightMargin: 96 } }
    }

    anchors.fill: parent

    mAnimator: frame
    backBtn: header.backButton
    mScroller: list

    rowTemplate: GameRulesItemController {
        width: Theme.contentWidth
        height: column.height + 2 * Theme.margin
        mTipsTxt: tip
        mCorrectTxt: correct.label
        mWrongTxt: wrong.label

        Panel { anchors.fill: parent }

        CentredColumn {
            id: column
            anchors { centerIn: parent; verticalCenterOffset: -6 }

            Paragraph { id: tip; width: 908; font: TextWidget.Bold; align: TextWidget.Right }

            RightToLeftRow {
                Example { id: correct; sprite: "qrc:/art/tick.svg"; textColor: Theme.textGood }
                Example { id: wrong; sprite: "qrc:/art/cross.svg"; textColor: Theme.textBad }
            }
        }
    }

    PageFrame {
        id: frame

        ScrollList { id: list; anchors { fill: parent; topMargin: header.height } padding: Theme.margin; spacing: Theme.gap }
        PageHeader { id: header; titleKey: "TITLE_RULES" }
    }
}

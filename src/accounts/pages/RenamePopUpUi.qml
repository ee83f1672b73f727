import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Accounts

RenamePopUp {
    anchors.fill: parent

    mAnimator: frame
    mNameInputField: nameField
    mPriceTxt: price
    mBtnPrice: pay.label
    mChangeNameLbl: pay.title
    errorGo: errorLine
    mCloseBtn1: frame.closeButton
    mCloseBtn2: cancel
    mChangeFreeBtn: free
    mChangeWithCoinBtn: pay
    mFirstTimePnl: firstTime
    mSecondTimePnl: secondTime

    PopUpFrame {
        id: frame
        titleKey: "TITLE_ACCOUNT_RENAME"
        contentHeight: 730

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -20
            size: 180
            sprite: "qrc:/icons/identification-card.svg"
        }

        TextField {
            id: nameField
            anchors.horizontalCenter: parent.horizontalCenter
            y: 290
            placeholderKey: "MESSAGE_ACCOUNT_NEW_NAME"
        }

        Paragraph {
            id: errorLine
            anchors { top: nameField.bottom; bottom: cancel.top; margins: Theme.gapSmall }
            width: parent.width
            color: Theme.textBad
            fontSize: Theme.fontSmall
        }

        Node {
            id: firstTime
            anchors.fill: parent

            Label { y: 180; width: parent.width; key: "MESSAGE_ACCOUNT_FIRST_RENAME_FREE" }

            GameButton {
                id: free
                anchors { right: parent.right; bottom: parent.bottom }
                width: 480
                height: cancel.height
                key: "TITLE_ACCOUNT_SAVE_NAME"
            }
        }

        Node {
            id: secondTime
            anchors.fill: parent

            RightToLeftRow {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 180
                spacing: Theme.gapSmall

                Label { key: "MESSAGE_ACCOUNT_RENAME_COSTS" }
                Label { id: price }
                Icon { size: 60; sprite: "qrc:/art/coin.svg" }
            }

            PriceButton {
                id: pay
                anchors { right: parent.right; bottom: parent.bottom }
                width: 480
                height: cancel.height
                tone: "blue"
                titleKey: "TITLE_ACCOUNT_SAVE_NAME"
            }
        }

        GameButton {
            id: cancel
            anchors.bottom: parent.bottom
            width: 320
            height: 170
            tone: "navy"
            key: "TITLE_ACCOUNT_CANCEL"
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Accounts

CreateOrRestoreUserPopUp {
    anchors.fill: parent

    mAnimator: frame
    newUserBtn: newPlayer
    oldUserBtn: returningPlayer
    phoneNumberInput: numberPage
    otpInput: codePage

    PageFrame {
        id: frame
        skyline: true

        Rays { anchors.centerIn: logo; size: 1100 }

        ImageWidget {
            id: logo
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 130 }
            width: 640
            height: 560
            sprite: "qrc:/art/logo.svg"
        }

        CentredColumn {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: -60 }

            Heading { key: "TITLE_ACCOUNT_WELCOME" }
            Paragraph { width: 860; height: 170; key: "MESSAGE_ACCOUNT_WELCOME" }

            GameButton {
                id: newPlayer
                width: 700
                height: 170
                key: "TITLE_ACCOUNT_NEW_PLAYER"
                fontSize: Theme.fontTitle
                icon: "qrc:/art/glyphs/play.svg"
            }

            GameButton {
                id: returningPlayer
                width: 700
                tone: "blue"
                key: "TITLE_ACCOUNT_RETURNING_PLAYER"
                icon: "qrc:/art/glyphs/phone.svg"
            }
        }
    }

    PhoneNumberInputUi { id: numberPage }
    OneTimePasswordInputUi { id: codePage }
}

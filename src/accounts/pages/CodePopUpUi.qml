import QtQuick
import Tessaron.Foundation
import Tessaron.Accounts

CodePopUp {
    anchors.fill: parent

    mAnimator: form
    backBtn: form.backButton
    inputField: form.field
    acceptBtn: form.acceptButton
    errorTxt: form.error
    mTimerTxt: form.timer
    phoneNumberTxt: form.number
    restoreNotice: notice

    CodeForm {
        id: form

        Paragraph {
            id: notice
            width: 820
            key: "MESSAGE_ACCOUNT_NUMBER_HAS_ACCOUNT"
            color: Theme.saffron
            fontSize: Theme.fontSmall
        }
    }
}

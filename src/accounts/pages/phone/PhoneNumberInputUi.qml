import QtQuick
import Tessaron.Foundation
import Tessaron.Accounts

PhoneNumberInput {
    anchors.fill: parent

    mAnimator: form
    backBtn: form.backButton
    inputField: form.field
    acceptBtn: form.acceptButton
    errorTxt: form.error

    NumberForm {
        id: form
        titleKey: "TITLE_ACCOUNT_RESTORE"
        promptKey: "MESSAGE_ACCOUNT_ENTER_REGISTERED_NUMBER"
    }
}

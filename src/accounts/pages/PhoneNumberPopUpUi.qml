import QtQuick
import Tessaron.Foundation
import Tessaron.Accounts

PhoneNumberPopUp {
    anchors.fill: parent

    mAnimator: form
    backBtn: form.backButton
    inputField: form.field
    acceptBtn: form.acceptButton
    errorTxt: form.error

    NumberForm {
        id: form
        titleKey: "TITLE_ACCOUNT_REGISTER"
        promptKey: "MESSAGE_ACCOUNT_WHY_REGISTER"
    }
}

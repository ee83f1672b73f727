import QtQuick
import Tessaron.Foundation
import Tessaron.Accounts

OneTimePasswordInput {
    anchors.fill: parent

    mAnimator: form
    backBtn: form.backButton
    inputField: form.field
    acceptBtn: form.acceptButton
    errorTxt: form.error
    mTimerTxt: form.timer
    phoneNumberTxt: form.number

    CodeForm { id: form }
}

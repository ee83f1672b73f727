import QtQuick
import Tessaron.Foundation
import Tessaron.Accounts

PhoneNumberPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

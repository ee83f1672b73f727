import QtQuick
import Tessaron.Foundation
import Tessaron.Accounts

WarningPopUp {
    anchors.fill: parent

    mAnimator: frame
    mResonTxt: reason
    mUserIdTxt: oldUser
    mNewUserIdTxt: newUser
    mTimeTxt: time
    mBtn: ok

    PopUpFrame {
        id: frame
        titleKey: "TITLE_ACCOUNT_WARNING"
        closable: false
        contentHeight: column.height

        CentredColumn {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter

            Icon { size: 180; sprite: "qrc:/icons/warning.svg" }
            Label { id: reason; width: 840 }
            Label { id: oldUser; width: 840 }
            Label { id: newUser; width: 840 }
            Label { id: time; width: 840; color: Theme.textMuted; fontSize: Theme.fontSmall }
            GameButton { id: ok; key: "TITLE_COMMON_OK" }
        }
    }
}

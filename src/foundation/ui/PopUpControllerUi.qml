import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

PopUpController {
    anchors.fill: parent
    z: Theme.layerDialog

    mAnimator: frame
    mMessageTxt: message
    mOkRoot: notice
    mOkBtn: ok
    mOkTxt: ok.label
    mSendLogBtn: sendLog
    mYesOrNoBtnRoot: question
    mYesBtn: yes
    mYesTxt: yes.label
    mCancellBtn: cancel
    mCancellTxt: cancel.label

    PopUpFrame {
        id: frame
        closable: false
        panelHeight: 640

        Label {
            id: message
            width: parent.width
            height: parent.height - answers.height - Theme.gap
            wrap: true
        }

        Item {
            id: answers
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.buttonHeight

            Node {
                id: question
                anchors.fill: parent

                GameButton { id: yes; anchors.right: parent.right; width: (parent.width - Theme.gap) / 2 }
                GameButton { id: cancel; width: yes.width }
            }

            Node {
                id: notice
                anchors.fill: parent

                Row {
                    anchors.centerIn: parent
                    layoutDirection: Qt.RightToLeft
                    spacing: Theme.gap

                    GameButton { id: ok; width: yes.width }
                    GameButton { id: sendLog; width: yes.width; key: "TITLE_COMMON_CONTACT_SUPPORT" }
                }
            }
        }
    }
}

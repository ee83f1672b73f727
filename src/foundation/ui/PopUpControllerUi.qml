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
        topPadding: 130
        contentHeight: Math.max(message.height, 170) + Theme.gapLarge + answers.height

        Icon {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 24 }
            size: 200
            sprite: "qrc:/art/plates/seal.svg"

            Glyph {
                anchors.centerIn: parent
                name: "warning"
                size: 88
            }
        }

        Paragraph {
            id: message
            y: (answers.y - Theme.gapLarge - height) / 2
            width: parent.width
            height: Math.min(implicitHeight, 1100)
            font: TextWidget.Bold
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
                GameButton { id: cancel; width: yes.width; tone: "blue" }
            }

            Node {
                id: notice
                anchors.fill: parent

                RightToLeftRow {
                    anchors.centerIn: parent

                    GameButton { id: ok; width: yes.width }
                    GameButton {
                        id: sendLog
                        width: yes.width
                        tone: "blue"
                        key: "TITLE_COMMON_CONTACT_SUPPORT"
                        fontSize: ok.fontSize
                    }
                }
            }
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

NewsPopUp {
    anchors.fill: parent
    z: Theme.layerNews

    mAnimator: frame
    mTitleTxt: title
    mMessageTxt: message
    mOkBtn: ok
    mQuestion: question
    mYesBtn: yes
    mNoBtn: no

    PopUpFrame {
        id: frame
        titleKey: "TITLE_NEWS"
        closable: false
        contentHeight: column.height

        CentredColumn {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter

            Icon { size: 200; sprite: "qrc:/icons/megaphone.svg" }
            Heading { id: title; width: 840; height: 90; color: Theme.saffron; fontSize: 58 }

            Panel {
                width: 840
                height: words.height + 2 * Theme.gap
                tone: "well"

                ScrollList {
                    id: words
                    y: Theme.gap
                    width: parent.width
                    height: Math.min(message.height + 2 * padding, 760)

                    Paragraph { id: message; width: 760 }
                }
            }

            GameButton { id: ok; width: 460; key: "TITLE_NEWS_OK" }

            Node {
                id: question
                width: 840
                height: Theme.buttonHeight

                GameButton { id: yes; anchors.right: parent.right; width: 480; key: "TITLE_NEWS_OPEN_LINK" }
                GameButton { id: no; width: 332; tone: "navy"; key: "TITLE_NEWS_LATER" }
            }
        }
    }
}

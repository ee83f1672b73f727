import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

BuyItemPopUp {
    anchors.fill: parent

    mAnimator: frame
    backBtn: frame.closeButton
    mTitleTxt: frame.title
    mMessageTxt: message
    mPriceTxt: coins
    mMoneyTxt: money
    mBuyLogoImg: coin
    mBuyBtn: buy
    mAvatarHolder: avatar
    mAvatarImg: avatar.image
    mEmojiHolder: emoji
    emojiImg: emoji
    mChatHolder: bubble
    chatTxt: bubble.label

    PopUpFrame {
        id: frame
        titleKey: "TITLE_UI_BUY"
        contentHeight: column.height

        CentredColumn {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter

            Node {
                width: 840
                height: 360

                Icon { anchors.centerIn: parent; size: 520; sprite: "qrc:/art/glow.svg" }
                AvatarFrame { id: avatar; anchors.centerIn: parent; size: 320 }
                Icon { id: emoji; anchors.centerIn: parent; size: 300 }
                SpeechBubble { id: bubble; anchors.centerIn: parent; fontSize: Theme.fontTitle }
            }

            Paragraph { id: message; width: 800 }

            Panel {
                width: 760
                height: 130
                tone: "well"

                Heading {
                    id: money
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    fontSize: Theme.fontLarge
                }

                RightToLeftRow {
                    anchors.centerIn: parent
                    spacing: Theme.gapSmall

                    Heading { id: coins }
                    Icon { id: coin; size: 80 }
                }
            }

            GameButton { id: buy; width: 480; tone: "green"; key: "TITLE_PROFILE_BUY_NOW" }
        }
    }
}

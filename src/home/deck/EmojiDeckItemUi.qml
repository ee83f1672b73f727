import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

EmojiDeckItem {
    width: 216
    height: 216

    ease: Ease.InOutSine
    selectBtn: face
    emptyGo: face.emptyMark
    emojiImg: picture

    DeckSlotFace {
        id: face
        filledTone: "own"

        Icon {
            id: picture
            anchors { centerIn: parent; verticalCenterOffset: -4 }
            size: 156
        }
    }
}

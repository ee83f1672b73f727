import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// Fills the screen, and opens the player's emoji and phrases at its foot.
HudChat {
    id: chat

    property real bottomMargin: 0

    anchors.fill: parent

    panel: sheet
    closeBtn: close
    blockBtn: cover
    ignorChatBtn: mute
    mChatState: muteState
    emojisItem: [emoji1, emoji2, emoji3, emoji4]
    chatsItem: [phrase1, phrase2, phrase3, phrase4]

    component EmojiSlot: EmojiItemController {
        width: 200
        height: 180

        mIcon: picture
        mSendBtn: area

        TapArea {
            id: area
            anchors.fill: parent

            Panel { anchors.fill: parent; tone: "well" }
            Icon { id: picture; anchors.centerIn: parent; size: 136 }
        }
    }

    component PhraseSlot: EmojiItemController {
        width: 416
        height: Theme.touchSize

        messageTxt: button.label
        mSendBtn: button

        GameButton { id: button; anchors.fill: parent; tone: "ivory"; fontSize: 40 }
    }

    Button {
        id: cover
        anchors.fill: parent
        active: false

        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.5 }
    }

    Blocker {
        id: sheet
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: chat.bottomMargin }
        width: 960
        height: content.height + 120
        active: false
        transformOrigin: Item.BottomRight

        ImageWidget { anchors.fill: parent; sprite: "qrc:/art/plates/window.svg"; slice: 100 }

        CentredColumn {
            id: content
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            spacing: 16

            Item {
                width: 848
                height: Theme.touchSize

                TapArea {
                    id: mute
                    anchors.right: parent.right
                    width: 420

                    RightToLeftRow {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        spacing: 20

                        Panel {
                            width: 100
                            height: 100
                            tone: "well"

                            Icon { id: muteState; anchors.centerIn: parent; size: 68 }
                        }

                        Label { key: "TITLE_GAME_CHAT" }
                    }
                }

                IconButton { id: close; size: 104; tone: "red"; glyph: "cross" }
            }

            RightToLeftRow {
                spacing: 16

                EmojiSlot { id: emoji1 }
                EmojiSlot { id: emoji2 }
                EmojiSlot { id: emoji3 }
                EmojiSlot { id: emoji4 }
            }

            Grid {
                columns: 2
                spacing: 16
                layoutDirection: Qt.RightToLeft

                PhraseSlot { id: phrase1 }
                PhraseSlot { id: phrase2 }
                PhraseSlot { id: phrase3 }
                PhraseSlot { id: phrase4 }
            }
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Tutorial

// What a server game brought, between the two players' names.
TutorialResultPopUp {
    id: page

    anchors.fill: parent
    z: Theme.layerNews

    mAnimator: frame
    selectNameBtn: go
    btnMsg: go.label
    mTitleMsg: frame.title
    nowCoinTxt: coinBalance.label
    nowCupTxt: cupBalance.label
    winCoinTxt: coinPrize.label
    winCupTxt: cupPrize.label
    myAvatarImg: ownSide.avatarImage
    myNameTxt: ownName
    rivalNameTxt: rivalName
    endGameMsg: verdict
    coinIcon: coinBalance.iconImage
    cupIcon: cupBalance.iconImage

    component Side: Panel {
        id: side

        property alias avatar: portrait.sprite
        readonly property alias avatarImage: portrait.image
        property alias tone: portrait.tone
        property bool won
        default property alias name: slot.data

        width: 380
        height: 300
        tone: won ? "own" : "well"

        AvatarFrame { id: portrait; anchors.horizontalCenter: parent.horizontalCenter; y: 24; size: 170 }
        Icon { anchors { horizontalCenter: portrait.right; verticalCenter: portrait.top } size: 80; active: side.won; sprite: "qrc:/icons/crown.svg" }
        Node { id: slot; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 20 } height: 70 }
    }

    PopUpFrame {
        id: frame
        closable: false
        titleKey: "MESSAGE_GAME_WIN"
        contentHeight: column.height

        CentredColumn {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            RightToLeftRow {
                spacing: 40

                Side {
                    id: ownSide
                    won: page.winner
                    avatar: "qrc:/avatars/AVATAR_1.svg"
                    tone: "blue"
                    Label { id: ownName; anchors.fill: parent; fontSize: 44 }
                }
                Side {
                    won: !page.winner
                    avatar: "qrc:/avatars/AVATAR_17.svg"
                    tone: "red"
                    Label { id: rivalName; anchors.fill: parent; fontSize: 44 }
                }
            }

            Paragraph { id: verdict; width: 840; font: TextWidget.Bold; fontSize: 44 }

            SectionTitle { key: "TITLE_TUTORIAL_PAGE_PRIZE"; width: 840 }

            RightToLeftRow {
                spacing: Theme.gap

                CurrencyChip { id: coinPrize; width: 260; icon: "qrc:/art/coin.svg" }
                CurrencyChip { id: cupPrize; width: 260; icon: "qrc:/art/cup.svg" }
            }

            SectionTitle { key: "TITLE_TUTORIAL_PAGE_BALANCE"; width: 840 }

            RightToLeftRow {
                spacing: Theme.gap

                CurrencyChip { id: coinBalance; width: 260; icon: "qrc:/art/coin.svg" }
                CurrencyChip { id: cupBalance; width: 260; icon: "qrc:/art/cup.svg" }
            }

            GameButton { id: go; width: 520 }
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

ResultPopUp {
    anchors.fill: parent

    mAnimator: frame
    backBtn: home
    mTitleTxt: ribbon.label
    mGameIDTxt: gameId
    mAddToFriendBtn: addFriend
    mHistroyBtn: history
    mShowRivalInfo: rivalCard
    mResult: rewards
    mLeftPlayer: rival
    mRightPlayer: own
    mCurrency: balances
    mLeftShine: rival.shine
    mRightShine: own.shine

    PageFrame {
        id: frame

        // Taller screens spread the blocks apart.
        readonly property real slack: (height - 1920) / 5

        skyline: true

        ResultBalancesUi { id: balances; x: 50; y: 52 }

        ResultColumnUi { id: rival; x: 70; y: own.y }
        ResultColumnUi { id: own; x: frame.width - width - 70; y: ribbon.y + 300 + frame.slack; own: true }

        Button { id: rivalCard; anchors.fill: rival }

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: own.y + 90
            size: 110
            sprite: "qrc:/icons/crossed-swords.svg"
        }

        Ribbon {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190 + frame.slack
            width: 700
            label.fontSize: 68
        }

        ResultRewardsUi {
            id: rewards
            anchors.horizontalCenter: parent.horizontalCenter
            y: own.y + own.height + 20 + frame.slack
        }

        RightToLeftRow {
            id: extras
            anchors.horizontalCenter: parent.horizontalCenter
            y: rewards.y + rewards.height + 36 + frame.slack / 2

            GameButton {
                id: history
                width: 440
                height: Theme.touchSize
                tone: "blue"
                key: "TITLE_RESULT_WORDS"
                icon: "qrc:/art/glyphs/book.svg"
                fontSize: Theme.fontBody
            }

            GameButton {
                id: addFriend
                width: 440
                height: Theme.touchSize
                tone: "green"
                key: "TITLE_RESULT_ADD_FRIEND"
                icon: "qrc:/art/glyphs/add-friend.svg"
                fontSize: Theme.fontBody
            }
        }

        GameButton {
            id: home
            anchors.horizontalCenter: parent.horizontalCenter
            y: extras.y + extras.height + 36 + frame.slack / 2
            width: 560
            height: 160
            key: "TITLE_COMMON_CONTINUE"
            icon: "qrc:/art/glyphs/home.svg"
        }

        Label {
            id: gameId
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
            fontSize: Theme.fontTiny
            color: Theme.textMuted
        }
    }
}

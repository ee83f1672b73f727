import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

HudPage {
    anchors.fill: parent

    mAnimator: frame
    boardController: field
    items: [header, timer, answer, tools]
    mBlock: cover
    giveUpBtn: giveUp
    mGameInfoTxt: gameLine
    mBaseAnim: field.fallenCastle
    mBaseImg: field.fallenCastle.image
    boardItemSetting: BoardItemSettingUi {}
    connectionTxt: reconnecting
    prepareTxt: preparing

    component Player: HudPlayer {
        required property PlayerCard card

        mAvatarImg: card.avatar
        mLevelTxt: card.levelLabel
        mNameTxt: card.nameLabel
        timeOutMarks: card.timeOuts
        mTurn: card.turnMark
        mConnectionPoor: card.poorConnection
        mConnectionTimerTxt: card.countdown
    }

    mPlayer1: Player {
        card: ownCard
        mTurnEffect: [ownCard.turnGlow, field.plate.ownTurn]
        mEmojie: ownEmoji
        mPremadeText: ownPhrase
        mChat: chat
        mChatState: ownCard.muteMark
    }

    mPlayer2: Player {
        card: rivalCard
        mTurnEffect: [rivalCard.turnGlow, field.plate.rivalTurn]
        mEmojie: rivalEmoji
        mPremadeText: rivalPhrase
    }

    mGameInfo: HudStakes {
        mCoinAnimator: stakes.coinAnimator
        mRewardCurrencyTxt: stakes.coinLabel
        mRewardCupTxt: stakes.cupLabel
    }

    answerClass: HudAnswer {
        board: field
        mClearBtn: answer.clearButton
        mSendBtn: answer.sendButton
        mAnswerTxt: answer.label
    }

    timerClass: HudTimer {
        mTimerImg: timer.fill
        turnTxt: timer.label
        mAlaramGo: timer.alarm
        extraTimeBtn: extraTime
        mHistoryBtn: history
    }

    board: HudPowerUps {
        hintBtn: hint
        shieldBtn: shield
        shieldPricePanel: shield.pricePanel
        mLoading: loading
        castles: field
        shieldImg: flyingShield
        shieldMainBlueSpr: "qrc:/art/shield.svg"
        shieldMainRedSpr: "qrc:/art/shield-red.svg"
        initialShieldPos: Qt.vector3d(-212, -780, 0)
    }

    MatchFrame {
        id: frame

        MatchBoard { id: field; anchors.centerIn: parent; active: false }
        Button { id: cover; anchors.fill: field; active: false }
        IconButton { id: giveUp; x: 24; y: field.y - 30; size: 96; tone: "navy"; glyph: "flag" }
        Spinner { id: loading; x: frame.width - 140; y: field.y - 16; size: 100; active: false }

        Node {
            id: header
            x: 24
            y: frame.headerY
            width: frame.width - 48
            height: ownCard.height

            PlayerCard { id: rivalCard; rival: true }
            StakesPanel { id: stakes; anchors.horizontalCenter: parent.horizontalCenter }
            PlayerCard { id: ownCard; anchors.right: parent.right }
        }

        TimerBar { id: timer; x: Theme.margin; y: frame.timerY }
        AnswerPanel { id: answer; x: Theme.margin; y: frame.answerY; prompts: ownCard.turnMark.active }

        Node {
            id: tools
            x: Theme.margin
            y: frame.toolsY
            width: Theme.contentWidth
            height: powerUps.height

            IconButton { id: openChat; anchors.right: parent.right; y: 20; size: 132; glyph: "chat" }

            RightToLeftRow {
                id: powerUps
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16

                PowerUp { id: hint; key: "TITLE_GAME_HINT"; icon: "qrc:/icons/light-bulb.svg" }
                PowerUp { id: extraTime; key: "TITLE_GAME_RESET_TIME"; icon: "qrc:/icons/hourglass-not-done.svg" }
                PowerUp { id: shield; key: "TITLE_GAME_SHIELD"; icon: "qrc:/art/shield.svg" }
            }

            IconButton { id: history; y: 20; size: 132; glyph: "book" }
        }

        Label {
            id: gameLine
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
            color: Theme.textMuted
            fontSize: 22
        }

        Notice { id: preparing; anchors.horizontalCenter: parent.horizontalCenter; y: frame.noticeY; key: "MESSAGE_GAME_PREPARING"; glyph: "clock" }
        Notice { id: reconnecting; anchors.horizontalCenter: parent.horizontalCenter; y: frame.noticeY; key: "MESSAGE_GAME_RECONNECTING"; glyph: "wifi" }

        Node {
            x: header.x
            y: header.y + header.height + 30
            width: header.width

            ChatBubble { id: rivalPhrase; forPhrases: true; tailX: rivalCard.avatarX }
            ChatBubble { id: rivalEmoji; tailX: rivalCard.avatarX }
            ChatBubble { id: ownPhrase; anchors.right: parent.right; forPhrases: true; tailX: width - rivalCard.avatarX }
            ChatBubble { id: ownEmoji; anchors.right: parent.right; tailX: width - rivalCard.avatarX }
        }

        Icon { id: flyingShield; anchors.centerIn: field; size: 260; scale: 0 }
        ChatPanel { id: chat; chatBtn: openChat; bottomMargin: frame.height - tools.y }
    }
}

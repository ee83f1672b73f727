import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match
import Tessaron.Tutorial

// The tutorial's game screen: the match's frame, cards, timer and answer line around the tutorial's board.
TutorialHud {
    id: hud

    anchors.fill: parent

    root: frame
    board: field
    secondStepMsg: StepsController {
        localizationKey: "MESSAGE_TUTORIAL_PAGE_BRIEF"
        btnLocalizationKey: "TITLE_TUTORIAL_PAGE_START"
        msgSize: 44
        btnMsgSize: 46
        speaker: "qrc:/avatars/AVATAR_12.svg"
    }
    answerClass: TutorialAnswerLine {
        board: field
        mClearBtn: answer.clearButton
        mSendBtn: answer.sendButton
        mAnswerTxt: answer.label
    }
    timerClass: TutorialTimer {
        mTimerImg: timer.fill
        turnTxt: timer.label
        mAlaramGo: timer.alarm
    }
    mAnswerPnl: answer
    mHintBtn: localHint
    answerHand: hand
    goldenTilePopUp: golden
    canUseRivalTilePopUp: rivalTile
    loadingHudGO: loading
    popUp: localTools
    socketElements: [header, timerRow]
    mTimeOutIcon: ownCard.timeOuts
    mArrow: arrow
    mPin: pin
    mTargetText: target
    mPinPannel: pins
    mBlock: cover
    myAvatarImg: ownCard.avatar
    myNameTxt: ownCard.nameLabel
    rivalNameTxt: rivalCard.nameLabel
    coinTxt: coins.label
    mCoinAnimator: coinPop
    mEmojie: rivalEmoji
    mPremadeText: rivalPhrase
    blockGo: block
    blockImg: blockShade
    boardBlockGo: boardShade
    mBaseAnim: fallen
    mBaseImg: fallen.image
    mForceHintBtn: forceHint
    mServerHintBtn: serverHint
    myShine: ownCard.turnMark
    rivalShine: rivalCard.turnMark
    connectionTxt: reconnecting
    dynamicHintClass: floating

    // Pulses while a bubble talks about it.
    component Presented: Animator {
        id: presented
        clips: SequentialAnimation {
            objectName: "Heart"
            loops: Animation.Infinite
            NumberAnimation { target: presented; property: "scale"; to: 1.06; duration: 420; easing.type: Easing.InOutSine }
            NumberAnimation { target: presented; property: "scale"; to: 1; duration: 420; easing.type: Easing.InOutSine }
        }
        onCurrentChanged: if (current === "Idle") scale = 1
    }

    MatchFrame {
        id: frame
        active: false

        TutorialBoard {
            id: field
            anchors.centerIn: parent
            active: false

            FallenCastle { id: fallen; z: 12 }

            // From the own castle to the rival's, then a pin on the rival's castle.
            Node {
                id: pins
                anchors.fill: parent
                z: 14
                active: false

                Node {
                    id: arrow
                    anchors.centerIn: parent
                    width: 160
                    height: 620
                    rotation: 11
                    active: false

                    // A trail of arrows from the own castle up to the rival's.
                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 10

                        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 150; rotation: 180; sprite: "qrc:/art/arrow.svg" }
                        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 140; rotation: 180; opacity: 0.85; sprite: "qrc:/art/arrow.svg" }
                        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 130; rotation: 180; opacity: 0.7; sprite: "qrc:/art/arrow.svg" }
                        Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 120; rotation: 180; opacity: 0.55; sprite: "qrc:/art/arrow.svg" }
                    }
                }

                Node {
                    id: pin
                    x: parent.width / 2 + 73 - width / 2
                    y: parent.height / 2 - 380 - height - 40
                    width: 110
                    height: 110
                    active: false

                    Icon {
                        id: pinIcon
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 110
                        sprite: "qrc:/icons/triangular-flag.svg"

                        SequentialAnimation on y {
                            loops: Animation.Infinite
                            running: pin.visible
                            NumberAnimation { from: 0; to: -24; duration: 450; easing.type: Easing.OutQuad }
                            NumberAnimation { from: -24; to: 0; duration: 450; easing.type: Easing.InQuad }
                        }
                    }
                }

                Notice {
                    id: target
                    anchors { right: pin.left; rightMargin: 4; verticalCenter: pin.verticalCenter }
                    key: "MESSAGE_TUTORIAL_PAGE_TARGET"
                    glyph: "flag"
                }
            }
        }

        Button { id: cover; anchors.fill: field; active: false }
        Spinner { id: loading; x: frame.width - 140; y: field.y - 16; size: 100; active: false }

        Presented {
            id: header
            x: 24
            y: frame.headerY
            width: frame.width - 48
            height: ownCard.height
            active: false

            // The tutorial's games count for no level.
            PlayerCard { id: rivalCard; rival: true; avatar.sprite: "qrc:/avatars/AVATAR_17.svg"; levelStar.active: false }
            PlayerCard { id: ownCard; anchors.right: parent.right; avatar.sprite: "qrc:/avatars/AVATAR_1.svg"; levelStar.active: false }

            Animator {
                id: coinPop
                anchors.horizontalCenter: parent.horizontalCenter
                y: 60
                width: 176
                height: 66
                clips: NumberAnimation { objectName: "Show"; target: coinPop; property: "scale"; from: 1.4; to: 1; duration: 500; easing.type: Easing.OutBounce }

                CurrencyChip { id: coins; anchors.fill: parent; fontSize: 36; icon: "qrc:/art/coin.svg"; text: "0" }
            }
        }

        Node {
            x: header.x
            y: header.y + header.height + 30
            z: 4
            width: header.width

            ChatBubble { id: rivalPhrase; forPhrases: true; tailX: rivalCard.avatarX }
            ChatBubble { id: rivalEmoji; tailX: rivalCard.avatarX }
        }

        Presented {
            id: timerRow
            x: Theme.margin
            y: frame.timerY
            width: timer.width
            height: timer.height
            active: false

            TimerBar { id: timer }
        }

        // Each gives way to a short message, which comes up where they stand.
        Notice { id: golden; anchors.horizontalCenter: parent.horizontalCenter; y: Math.max(40, field.y - 230); key: "MESSAGE_TUTORIAL_PAGE_GOLDEN"; glyph: "star"; Behavior on opacity { NumberAnimation { duration: 200 } } }
        Notice { id: rivalTile; anchors.horizontalCenter: parent.horizontalCenter; y: Math.max(40, field.y - 230); key: "MESSAGE_TUTORIAL_PAGE_RIVAL_TILE"; glyph: "swords"; Behavior on opacity { NumberAnimation { duration: 200 } } }
        Notice { id: reconnecting; anchors.horizontalCenter: parent.horizontalCenter; y: frame.noticeY; key: "MESSAGE_GAME_RECONNECTING"; glyph: "wifi" }

        AnswerPanel { id: answer; x: Theme.margin; y: frame.answerY; active: false }

        HandPointer {
            id: hand
            x: answer.x + answer.sendButton.x + answer.sendButton.width / 2 - width / 2
            y: answer.y + answer.sendButton.y + answer.sendButton.height / 2 - height / 2
            z: 3
            active: false
        }

        Node {
            id: tools
            x: Theme.margin
            // The tools come with the answer line, after the brief.
            visible: answer.visible
            y: frame.toolsY
            width: Theme.contentWidth
            height: 200

            Node {
                id: localTools
                anchors.fill: parent

                PowerUp { id: localHint; anchors.horizontalCenter: parent.horizontalCenter; key: "TITLE_GAME_HINT"; icon: "qrc:/icons/light-bulb.svg"; priced: false }
            }

            PowerUp { id: serverHint; anchors.horizontalCenter: parent.horizontalCenter; key: "TITLE_GAME_HINT"; icon: "qrc:/icons/light-bulb.svg"; priced: false; active: false }

            PowerUp {
                id: forceHint
                anchors.horizontalCenter: parent.horizontalCenter
                key: "TITLE_GAME_HINT"
                icon: "qrc:/icons/light-bulb.svg"
                tone: "green"
                priced: false
                active: false

                Icon { anchors.centerIn: parent; z: -1; size: 320; sprite: "qrc:/art/glow.svg" }
                HandPointer { x: parent.width / 2 - 40; y: -30 }
            }
        }

        // The offered word floats over the board, near its top or its bottom.
        Node { id: top; x: frame.width / 2; y: field.y + 110 }
        Node { id: bottom; x: frame.width / 2; y: field.y + field.height - 110 }

        DynamicHint {
            id: floating
            anchors.centerIn: parent
            z: 20
            width: wordText.width + 90
            height: 116
            active: false
            mMessageTxt: wordText
            mTopPos: top
            mBottomTop: bottom

            Pill { anchors { fill: parent; margins: -4 } color: Theme.saffron }
            Pill { anchors.fill: parent; color: Theme.night }
            Label { id: wordText; anchors.centerIn: parent; color: Theme.saffron; fontSize: 54 }
        }
    }

    // Between the tiles at the back and those brought forward: the dark overlay over the board, and the page that
    // keeps taps from all but the tiles in front.
    ImageWidget {
        id: boardShade
        parent: field.overlay
        anchors.centerIn: parent
        width: field.width
        height: field.height
        active: false
        sprite: "qrc:/art/board/plate.svg"
        color: "#00050B26"
    }

    Button {
        id: block
        parent: field.overlay
        anchors.centerIn: parent
        width: 1400
        height: 3000
        active: false

        ImageWidget { id: blockShade; anchors.fill: parent; sprite: "qrc:/art/plates/pill.svg"; slice: 63; color: "#00050B26" }
    }
}

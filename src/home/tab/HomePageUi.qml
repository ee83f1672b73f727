import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Challenges
import Tessaron.Home
import Tessaron.Shop

HomePage {
    readonly property alias energyMeter: energy
    readonly property alias challengePanel: challenge
    // The hand and the trophy road's button are siblings.
    readonly property HomePageTutorial leagueHint: HomePageTutorial {
        mLeague: FooterItemClass { item: road; handPosition: Qt.vector3d(0, -40, 0) }
        mHand: hand
    }

    body: view
    header: bar
    mstartBtn: play
    mGameHistroyBtn: history
    mAchievmentBtn: medals
    mAchievmentNotif: [medals.badge, player.medalBadge]
    mGiftBtn: gift
    mGiftNotif: gift.badge
    mGiftTxt: gift.badge.label

    mProfileBtn: player.avatarButton
    avatarAnimator: player.avatarAnimator
    mAvatarImg: player.avatar
    mNameTxt: player.name
    mXpTxt: player.level
    mXpSlider: player.xpFill
    mXpStepsBtn: player.xpButton
    mXpAnimator: player.xpBubble
    mXpStepsTxt: player.xpBubble.label

    mleagueBtn: road
    mCupTxt: road.cups
    mLeaguSlider: road.fill
    mLeagueBg: road.background
    mLeagueShine: road.shine
    mLeagueYellow: "qrc:/art/buttons/saffron.svg"
    mLeagueDefault: "qrc:/art/plates/panel.svg"
    mPrizeRoot: road.prize
    mLeaguePrizeTxt: road.coinAmount
    mLeaguePrizeIcon: road.coinIcon
    mLeaguePrizeAvatarIcon: road.avatarIcon
    mLeaguePrizeChatIcon: road.chatIcon
    emojiPrizeIcon: road.emojiIcon

    Node {
        id: view

        // What a tall screen has to spare is shared out between the rows.
        readonly property real spare: height - 1740

        anchors.fill: parent

        ImageWidget { anchors.bottom: parent.bottom; width: parent.width; height: 420; sprite: "qrc:/art/skyline.svg" }

        Item {
            id: middle
            anchors { top: road.bottom; bottom: panelSlot.top; left: parent.left; right: parent.right }

            HomeArtwork { anchors { centerIn: parent; verticalCenterOffset: view.spare / 8 } width: 620 + view.spare / 3 }
            HomeSideButton { id: gift; x: 20; y: 36; tone: "violet"; key: "TITLE_HOME_GIFT"; icon: "qrc:/icons/wrapped-gift.svg" }
            Item { id: buttonSlot; x: 20; y: 272; width: 190; height: 220 }
            HomeSideButton { id: medals; x: 870; y: 36; key: "TITLE_HOME_MEDALS"; icon: "qrc:/icons/sports-medal.svg" }
            HomeSideButton { id: history; x: 870; y: 272; key: "TITLE_HOME_HISTORY"; icon: "qrc:/icons/scroll.svg" }
        }

        HomeRoadButton { id: road; x: Theme.margin; y: player.y + player.height + 12 + view.spare / 30 }
        HomePlayerCard { id: player; x: Theme.margin; y: 200 + view.spare / 30 }
        HomeHeaderUi { id: bar }

        Item {
            id: panelSlot
            anchors { horizontalCenter: parent.horizontalCenter; bottom: play.top; bottomMargin: 18 + view.spare / 30 }
            width: Theme.contentWidth
            height: 200
        }

        GameButton {
            id: play
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 + view.spare / 10 }
            width: 840
            height: 200
            key: "TITLE_HOME_PLAY"
            fontSize: 78

            Glyph { x: 680; y: 42; size: 100; name: "swords"; color: Theme.brown }
            Item { id: costSlot; x: 30; y: 37; width: 190; height: 110 }
        }

        HomePageChallengeViewUi { id: challenge; anchors.fill: parent; buttonSlot: buttonSlot; panelSlot: panelSlot }
        EnergySystemManagerUi { id: energy; anchors.fill: parent; meterSlot: bar.meterSlot; costSlot: costSlot }
        HandPointer {
            id: hand
            active: false

            // Below the hand, which points up at the trophy road; narrow enough to leave the side buttons' names.
            SpeechBubble {
                x: (hand.width - width) / 2
                y: hand.height + 110
                width: 680
                tailUp: true
                fontSize: Theme.fontSmall
                key: "MESSAGE_HOME_HINT_ROAD"
            }
        }
    }
}

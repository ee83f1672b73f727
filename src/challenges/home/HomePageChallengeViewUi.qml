import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Challenges

HomePageChallengeView {
    id: root

    required property Item buttonSlot
    required property Item panelSlot

    challengeButton: button
    challengeLogo: logo
    challengeLockIcon: padlock
    normalChallengeIconPosition: Qt.vector3d(0, 8, 0)
    specialChallengeIconPosition: Qt.vector3d(-8, 14, 0)
    deactivatedSprite: "qrc:/art/buttons/grey.svg"
    notRegisteredSprite: "qrc:/art/buttons/red.svg"
    inProgressSprite: "qrc:/art/buttons/violet.svg"
    finishedSprite: "qrc:/art/buttons/green.svg"

    challengePanel: panel
    challengeInformation: information
    challengeTitleTxt: title
    challengeDynamicProgress: progress
    challengeFinishDateTimer: timer
    challengeSecondButton: details
    claimPanel: reward
    challengeClaimButton: claim

    TapArea {
        id: button
        parent: root.buttonSlot
        anchors.fill: parent
        image: plate

        ImageWidget {
            id: plate
            x: 20
            y: 8
            width: 150
            height: 158
            slice: 52
            sprite: root.deactivatedSprite

            Icon { id: logo; anchors.centerIn: parent; size: 104; sprite: "qrc:/icons/bullseye.svg" }
            Icon { id: padlock; x: 84; y: 74; size: 76; sprite: "qrc:/icons/locked.svg"; active: false }
        }

        Heading { y: 164; width: 190; height: 56; key: "TITLE_CHALLENGE"; fontSize: 34; outlineWidth: 4 }
    }

    Panel {
        id: panel
        parent: root.panelSlot
        anchors.fill: parent
        tone: "violet"
        active: false

        IconButton { id: details; x: 36; anchors.verticalCenter: parent.verticalCenter; glyph: "left"; tone: "saffron" }

        Node {
            id: information
            x: 210
            width: 746
            height: panel.height

            Heading { id: title; x: 400; y: 26; width: 346; height: 68; fontSize: 46; align: TextWidget.Right }
            ChallengeTimerDisplayUi { id: timer; y: 26; width: 380 }
            ChallengeDynamicProgressUi { id: progress; y: 110; width: information.width }
        }
    }

    Panel {
        id: reward
        parent: root.panelSlot
        anchors.fill: parent
        tone: "violet"
        active: false

        Icon { x: 830; anchors.verticalCenter: parent.verticalCenter; size: 140; sprite: "qrc:/art/chest.svg" }
        Heading { x: 400; width: 410; height: reward.height; key: "MESSAGE_CHALLENGE_COMPLETED"; fontSize: 46 }
        GameButton { id: claim; x: 36; y: 28; width: 340; key: "TITLE_CHALLENGE_CLAIM"; tone: "green" }
    }
}

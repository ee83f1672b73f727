import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

AchievmentRecievedAnimate {
    anchors.fill: parent

    mAnimator: frame
    medalSpr: medal
    avatarSpr: avatar.image
    emojiSpr: emoji
    chatTxt: bubble.label
    msgTxt: message
    mHideBtn: claim

    Animator {
        id: frame
        anchors.fill: parent
        active: false

        clips: [
            ParallelAnimation {
                objectName: "Show"
                NumberAnimation { target: frame; property: "opacity"; from: 0; to: 1; duration: 200 }
                NumberAnimation { target: prize; property: "scale"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }
            },
            NumberAnimation { objectName: "Hide"; target: frame; property: "opacity"; to: 0; duration: 200 }
        ]

        Scrim {}
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.7 }
        Rays { anchors.centerIn: prize; size: 1040 }

        Ribbon {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: prize.top; bottomMargin: 100 }
            key: "TITLE_COMMON_BRAVO"
        }

        Node {
            id: prize
            anchors { centerIn: parent; verticalCenterOffset: -120 }
            width: 520
            height: 520

            Icon { id: medal; anchors.centerIn: parent; size: 520 }
            AvatarFrame { id: avatar; anchors.centerIn: parent; active: image.active; size: 460 }
            Icon { id: emoji; anchors.centerIn: parent; size: 440 }
            SpeechBubble { id: bubble; anchors.centerIn: parent; active: label.active; fontSize: Theme.fontTitle }
        }

        CentredColumn {
            anchors { horizontalCenter: parent.horizontalCenter; top: prize.bottom; topMargin: 120 }
            spacing: 72

            Heading { id: message; width: 940 }
            GameButton { id: claim; width: 520 }
        }
    }
}

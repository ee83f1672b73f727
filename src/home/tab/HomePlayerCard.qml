import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The player's avatar, name, level and experience.
Node {
    readonly property alias avatarButton: avatarTap
    readonly property alias avatarAnimator: shaker
    readonly property alias avatar: frame.image
    readonly property alias medalBadge: badge
    readonly property alias name: nameLabel
    readonly property alias level: star.label
    readonly property alias xpFill: bar.fill
    readonly property alias xpButton: xpTap
    readonly property alias xpBubble: bubble

    width: Theme.contentWidth
    height: 200

    Panel { anchors { fill: parent; topMargin: 12; bottomMargin: 4; rightMargin: 90 } tone: "well" }
    Heading { id: nameLabel; x: 50; y: 20; width: 720; height: 76; align: TextWidget.Right; fontSize: Theme.fontLarge }

    TapArea {
        id: xpTap
        x: 30
        y: 72
        width: 750

        ProgressBar { id: bar; x: 14; y: 50; width: 680; height: 42 }
        LevelStar { id: star; x: 660; y: 22; size: 92 }
    }

    TapArea {
        id: avatarTap
        x: 800
        width: 200
        height: 200

        Animator {
            id: shaker
            anchors.fill: parent
            clips: SequentialAnimation {
                objectName: "shake"
                loops: 3

                NumberAnimation { target: frame; property: "rotation"; to: 10; duration: 50 }
                NumberAnimation { target: frame; property: "rotation"; to: -10; duration: 100 }
                NumberAnimation { target: frame; property: "rotation"; to: 0; duration: 50 }
            }

            AvatarFrame { id: frame; size: 200 }
        }

        Badge { id: badge; x: 150; y: 8; active: false }
    }

    SpeechBubble { id: bubble; x: 220; y: 190; width: 340; tailUp: true; active: false }
}

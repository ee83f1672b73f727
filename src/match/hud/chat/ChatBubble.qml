import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// Hangs below a player's picture and holds an emoji, or with `forPhrases` a phrase.
HudBubble {
    id: bubble

    property bool forPhrases: false
    property real tailX: width / 2

    width: forPhrases ? 480 : 200
    height: forPhrases ? 150 : 200

    root: body
    icon: emoji
    message: speech.label

    Animator {
        id: body
        anchors.fill: parent
        active: false
        transformOrigin: Item.Top

        clips: SequentialAnimation {
            objectName: "Show"
            NumberAnimation { target: body; property: "scale"; from: 0.3; to: 1; duration: 240; easing.type: Easing.OutBack }

            SequentialAnimation {
                loops: 3
                NumberAnimation { target: emoji; property: "rotation"; to: 10; duration: 110; easing.type: Easing.OutSine }
                NumberAnimation { target: emoji; property: "rotation"; to: -10; duration: 220; easing.type: Easing.InOutSine }
                NumberAnimation { target: emoji; property: "rotation"; to: 0; duration: 110; easing.type: Easing.InSine }
            }
        }

        SpeechBubble {
            id: speech
            width: bubble.width
            height: Math.max(bubble.height, implicitHeight)
            tailUp: true
            tailX: bubble.tailX
        }

        Icon { id: emoji; anchors { centerIn: parent; verticalCenterOffset: -4 } active: !bubble.forPhrases; size: 156 }
    }
}

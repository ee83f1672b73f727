import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// A castle of the tutorial's board, which can say what it is.
CastleTile {
    id: castle

    mDialougeBox: box

    SpeechBubble {
        id: box
        x: (castle.width - width) / 2
        y: castle.rival ? castle.height + 30 : -height - 30
        width: 560
        tailUp: castle.rival
        fontSize: Theme.fontSmall
        key: castle.rival ? "TUTORIAL_RIVAL_CASTLE" : "TUTORIAL_OWN_CASTLE"
        active: false

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: castle.rival ? parent.height + 18 : -height - 18
            width: 520
            key: "TUTORIAL_TAP_TO_GO_ON"
            fontSize: Theme.fontTiny
            color: Theme.textMuted
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

DialogueController {
    mAnimator: Animator {}
    bubbleTemplate: Component {
        DialogueMessageItem {
            messageTxt: bubble.label

            // It stays within the award that it explains, so that no neighbour covers it.
            SpeechBubble {
                id: bubble
                x: -width / 2
                y: 176 - height
                width: 320
                fontSize: 32
                tailUp: true
            }
        }
    }
}

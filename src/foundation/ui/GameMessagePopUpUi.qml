import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

GameMessagePopUp {
    anchors.fill: parent
    z: Theme.layerMessage

    mAnimator: screen
    mMessageTxt: message
    mTopPos: topPos
    mMiddleTop: middleTopPos
    mMiddlePos: middlePos
    mBottomPos: bottomPos

    Animator {
        id: screen
        anchors.fill: parent
        active: false

        Node { id: topPos; x: screen.width / 2; y: 420 }
        Node { id: middleTopPos; x: screen.width / 2; y: screen.height * 0.36 }
        Node { id: middlePos; x: screen.width / 2; y: screen.height / 2 }
        Node { id: bottomPos; x: screen.width / 2; y: screen.height - 360 }

        Label {
            id: message
            width: screen.width - 120
            height: 240
            wrap: true
            outlineWidth: 8
        }
    }
}

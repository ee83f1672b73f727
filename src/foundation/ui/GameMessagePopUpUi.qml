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

        clips: NumberAnimation { objectName: "Show"; target: screen; property: "opacity"; from: 0.2; to: 1; duration: 120 }

        Node { id: topPos; x: screen.width / 2; y: screen.height * 0.375 - 300 }
        Node { id: middleTopPos; x: screen.width / 2; y: screen.height * 0.36 }
        Node { id: middlePos; x: screen.width / 2; y: screen.height / 2 }
        Node { id: bottomPos; x: screen.width / 2; y: screen.height - 360 }

        // Measures the message on one line, so that its plate is no wider than it needs to be.
        Label { id: ruler; text: message.text; font: message.font; fontSize: message.fontSize; opacity: 0 }

        Label {
            id: message
            width: Math.min(ruler.implicitWidth + 8, screen.width - 200)
            wrap: true

            Pill {
                anchors { fill: parent; margins: -26; leftMargin: -56; rightMargin: -56 }
                z: -1
                color: message.color

                Pill {
                    anchors { fill: parent; margins: 4 }
                    color: Theme.night
                }
            }
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Tutorial

// A speech bubble of the script: the speaker stands below one corner, and the button below the other.
TutorialPopUpHandler {
    id: handler

    // The middle of the bubble when the scene places it, as at the server games.
    property real authoredY: height / 2
    // A video bubble shows its film above the words.
    property bool video: false

    anchors.fill: parent
    z: Theme.layerNews

    mAnimator: root
    msgTxt: bubble.label
    btnTxt: go.label
    btn: go
    mIcon: speaker.image
    mRotate: speaker
    gifPopUp: video

    Animator {
        id: root
        anchors.fill: parent
        active: false

        clips: [
            ParallelAnimation {
                objectName: "Show"
                NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 180 }
                NumberAnimation { target: group; property: "scale"; from: 0.85; to: 1; duration: 300; easing.type: Easing.OutBack }
            },
            NumberAnimation { objectName: "Hide"; target: root; property: "opacity"; to: 0; duration: 200 }
        ]

        Scrim { active: handler.dimmed || handler.video; opacity: 0.85 }

        Node {
            id: group

            // At the top of the screen, a bubble without a button has its speaker beside it, to leave the board free.
            readonly property bool beside: handler.placement === TutorialPopUpHandler.Top && !go.active

            readonly property real wanted: handler.placement === TutorialPopUpHandler.Centre ? root.height / 2
                                         : handler.placement === TutorialPopUpHandler.Top ? 60 + height / 2
                                         : handler.authoredY

            x: (root.width - width) / 2
            y: Math.max(30, Math.min(root.height - height - 30, wanted - height / 2))
            width: 1000
            height: column.height

            Column {
                id: column
                width: parent.width
                spacing: 26

                Panel {
                    id: filmFrame
                    anchors.horizontalCenter: parent.horizontalCenter
                    active: handler.video
                    width: 880
                    height: film.implicitHeight * film.scale + 40
                    tone: "well"

                    Loader {
                        id: film
                        anchors.centerIn: parent
                        source: handler.clip
                        scale: implicitWidth > 0 ? Math.min(1, 840 / implicitWidth, 900 / implicitHeight) : 1
                        onLoaded: {
                            item.loop = true;
                            item.playing = true;
                        }
                    }
                }

                SpeechBubble {
                    id: bubble
                    anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: group.beside ? (handler.iconIsright ? -95 : 95) : 0 }
                    width: group.beside ? 790 : 900
                    height: Math.max(170, implicitHeight)
                    fontSize: 44
                    tailX: handler.iconIsright ? width - 110 : 110
                }

                Item {
                    width: parent.width
                    height: group.beside ? 0 : Math.max(speaker.height, go.height)

                    AvatarFrame {
                        id: speaker
                        x: handler.iconIsright ? parent.width - width - (group.beside ? 0 : 40) : (group.beside ? 0 : 40)
                        y: group.beside ? -column.spacing - (bubble.height + height) / 2 : 0
                        size: group.beside ? 170 : 190
                    }

                    GameButton {
                        id: go
                        x: handler.iconIsright ? 60 : parent.width - width - 60
                        anchors.verticalCenter: speaker.verticalCenter
                        width: 460
                        active: false
                    }
                }
            }
        }
    }
}

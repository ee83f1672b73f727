import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

TurnIndicatorController {
    anchors.fill: parent

    mAnimator: frame
    group: banner
    background: cloth
    border: trim
    text: words
    backgroundStartPos: Qt.vector3d(1200, 0, 0)
    borderStartPos: Qt.vector3d(-1200, 0, 0)
    duration: 0.8

    Animator {
        id: frame
        anchors.fill: parent
        active: false

        Node {
            id: banner
            anchors.centerIn: parent
            width: parent.width
            height: 220

            Node {
                id: cloth
                anchors.fill: parent

                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#3D97FF" }
                        GradientStop { position: 1; color: "#1447B8" }
                    }
                }

                Icon { x: 60; y: 40; size: 140; sprite: "qrc:/icons/crossed-swords.svg" }
                Icon { x: parent.width - 200; y: 40; size: 140; sprite: "qrc:/icons/crossed-swords.svg" }
            }

            Node {
                id: trim
                anchors.fill: parent

                Rectangle { y: -12; width: parent.width; height: 12; color: Theme.saffron }
                Rectangle { y: parent.height; width: parent.width; height: 12; color: Theme.saffron }
            }

            Heading { id: words; anchors.centerIn: parent; key: "TITLE_COMMON_YOUR_TURN"; fontSize: 120 }
        }
    }
}

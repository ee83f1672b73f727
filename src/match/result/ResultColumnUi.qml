import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

ResultColumn {
    id: column

    property bool own: false
    // Light and a crown for the winner.
    readonly property alias shine: winner

    width: 420
    height: 490

    mAvatar: portrait.image
    mNameTxt: name
    mLevelTxt: level.label
    mSlider: own ? experience.fill : null
    mAnim: levelUp

    Node {
        id: winner
        anchors.fill: portrait

        Rays { anchors.centerIn: parent; size: 640 }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: -118; size: 150; sprite: "qrc:/icons/crown.svg" }
    }

    AvatarFrame {
        id: portrait
        anchors.horizontalCenter: parent.horizontalCenter
        size: 290
        tone: column.own ? "blue" : "red"
    }

    Animator {
        id: levelUp
        x: column.own ? portrait.x + portrait.width - 90 : portrait.x - 30
        y: portrait.height - 110
        width: 120
        height: 120

        clips: SequentialAnimation {
            objectName: "Show"

            NumberAnimation { target: level; property: "scale"; to: 2; duration: 250; easing.type: Easing.OutQuad }
            NumberAnimation { target: level; property: "scale"; to: 1; duration: 700; easing.type: Easing.OutBounce }
        }

        LevelStar { id: level; size: 120 }
    }

    Heading {
        id: name
        anchors.horizontalCenter: parent.horizontalCenter
        y: 310
        width: 400
        height: 90
        fontSize: Theme.fontLarge
    }

    ProgressBar {
        id: experience
        anchors.horizontalCenter: parent.horizontalCenter
        y: 420
        width: 320
        height: 44
        active: column.own

        Icon { anchors { horizontalCenter: parent.right; verticalCenter: parent.verticalCenter } size: 76; sprite: "qrc:/art/xp.svg" }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Tessaron.Platform

// A rocket flies from the city to the stars, through three captions.
AdSheet {
    id: ad

    readonly property real progress: Math.min(time / duration, 1)
    readonly property bool finished: time >= duration

    anchors.fill: parent
    z: 2
    duration: 7
    closeButton: close

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0b1440" }
            GradientStop { position: 0.55 + 0.4 * ad.progress; color: "#33308a" }
            GradientStop { position: 1; color: Qt.tint("#33308a", Qt.rgba(1, 0.55, 0.3, 1 - ad.progress)) }
        }
    }

    Repeater {
        model: 28

        ImageWidget {
            required property int index
            readonly property real nearness: 1 + index % 3

            x: (index * index * 137 + index * 397) % 1020
            y: (index * 733 + ad.time * 110 * nearness) % (ad.height + 80) - 80
            width: 18 * nearness + 8
            height: width
            opacity: 0.6 + 0.4 * Math.sin(ad.time * 3 + index)
            sprite: "qrc:/art/particles/star.svg"
        }
    }

    ImageWidget {
        y: ad.height - height + ad.time * ad.time * 22
        width: ad.width
        height: 520
        sizing: ImageWidget.Cover
        sprite: "qrc:/art/skyline.svg"
    }

    ImageWidget {
        x: (ad.width - width) / 2 + 70 * Math.sin(ad.time * 1.6)
        y: ad.height * (0.72 - 0.3 * ad.progress)
        width: 400
        height: 400
        rotation: -45 + 9 * Math.cos(ad.time * 1.6)
        sprite: "qrc:/icons/rocket.svg"
    }

    TextWidget {
        readonly property real act: 3 * ad.progress

        anchors.horizontalCenter: parent.horizontalCenter
        y: ad.height * 0.16
        width: 920
        height: 300
        key: ad.finished ? "SYSTEM_AD_THANKS" : ["SYSTEM_AD_FIRST", "SYSTEM_AD_SECOND", "SYSTEM_AD_THIRD"][Math.floor(act)]
        opacity: ad.finished ? 1 : Math.min(1, 3 * Math.sin(act % 1 * Math.PI))
        color: ad.finished ? "#ffc93c" : "white"
        font: TextWidget.Black
        fontSize: 88
        wrap: true
    }

    TextWidget {
        anchors { left: parent.left; verticalCenter: close.verticalCenter; margins: 48 }
        key: "SYSTEM_AD_LABEL"
        fontSize: 38
        color: "#d5dbff"
    }
    SheetCloseButton { id: close }

    TextWidget {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: track.top; bottomMargin: 24 }
        active: !ad.finished
        key: "SYSTEM_AD_WATCH_TO_END"
        outlineWidth: 5
        outlineColor: "#0b1440"
    }
    Rectangle {
        id: track

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 70 }
        height: 24
        radius: 12
        color: "#55ffffff"

        // From the right, as every bar of the game.
        Rectangle {
            anchors.right: parent.right
            width: Math.max(height, track.width * ad.progress)
            height: track.height
            radius: track.radius
            color: "#ffc93c"
        }
    }
}

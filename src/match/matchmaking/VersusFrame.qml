import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// The animated root of a page that comes before a match: two cards facing each other above a countdown.
// The room from `footY` down is the page's own.
PageFrame {
    id: frame

    property alias titleKey: ribbon.key
    property alias timerGlyph: timerIcon.name
    readonly property alias title: ribbon.label
    readonly property alias ownCard: own
    readonly property alias rivalCard: rival
    readonly property alias divider: versus
    readonly property alias timer: dial
    readonly property alias timerRing: ring
    readonly property real footY: dial.y + dial.height + Theme.gapLarge
    // How far the cards stand outside their places.
    property real apart: 0

    skyline: true

    clips: [
        ParallelAnimation {
            objectName: "Show"

            NumberAnimation { target: frame; property: "opacity"; from: 0; to: 1; duration: 200 }
            NumberAnimation { target: frame; property: "apart"; from: 520; to: 0; duration: 450; easing.type: Easing.OutBack }
        },
        ParallelAnimation {
            objectName: "Hide"

            NumberAnimation { target: frame; property: "apart"; to: 520; duration: 300; easing.type: Easing.InBack }
            NumberAnimation { target: frame; property: "opacity"; to: 0; duration: 400; easing.type: Easing.InQuad }
        }
    ]

    Ribbon {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        y: own.y * 0.5 - 90
        width: 720
    }

    MatchMakingCardUi {
        id: rival
        x: 50 - frame.apart
        y: own.y
    }

    MatchMakingCardUi {
        id: own
        x: frame.width - width - 50 + frame.apart
        y: frame.height / 2 - 470
        own: true
    }

    Node {
        id: versus
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: own.verticalCenter }
        width: 200
        height: 760

        Pill { anchors.centerIn: parent; width: 8; height: parent.height; color: Theme.saffron; opacity: 0.6 }
        Icon { anchors.centerIn: parent; size: 380; sprite: "qrc:/art/glow.svg" }
        Pill { anchors.centerIn: parent; width: 176; height: 176; slice: 0; color: Theme.saffron }
        Pill { anchors.centerIn: parent; width: 156; height: 156; slice: 0; color: Theme.night }
        Icon { anchors.centerIn: parent; size: 112; sprite: "qrc:/icons/crossed-swords.svg" }
    }

    Node {
        id: dial
        anchors.horizontalCenter: parent.horizontalCenter
        y: own.y + own.height + 110
        width: 210
        height: 210

        Pill { anchors.fill: parent; slice: 0; color: Theme.night }
        ImageWidget { anchors { fill: parent; margins: 8 } sprite: "qrc:/art/ring.svg"; color: Theme.panel }

        ImageWidget {
            id: ring
            anchors { fill: parent; margins: 8 }
            sprite: "qrc:/art/ring.svg"
            color: Theme.turquoise
            fillMethod: ImageWidget.Clockwise
        }

        Glyph { id: timerIcon; anchors.centerIn: parent; name: "search"; size: 90 }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// A player at the top of the screen: the own card stands at the right and the rival's, mirrored, at the left.
Node {
    id: card

    property bool rival: false
    readonly property alias avatar: portrait.image
    readonly property alias levelStar: level
    readonly property alias levelLabel: level.label
    readonly property alias nameLabel: name
    readonly property alias timeOuts: marks
    readonly property alias turnMark: lit
    readonly property alias turnGlow: glow
    readonly property alias poorConnection: poor
    readonly property alias countdown: seconds
    readonly property alias muteMark: muted
    readonly property real avatarX: portrait.x + portrait.width / 2

    width: 416
    height: 190

    Panel { id: plate; anchors { fill: parent; topMargin: 14; bottomMargin: 6 } tone: "well" }
    Panel { id: lit; anchors.fill: plate; active: false; tone: card.rival ? "rival" : "blue" }
    Icon { id: glow; anchors.centerIn: portrait; active: false; size: 270; sprite: "qrc:/art/glow.svg" }

    AvatarFrame {
        id: portrait
        x: card.rival ? 0 : card.width - width
        y: 8
        size: 176
        tone: card.rival ? "red" : "blue"

        LevelStar { id: level; x: card.rival ? -14 : parent.width - width + 14; y: parent.height - 60; size: 80 }

        Pill {
            id: muted
            x: card.rival ? -8 : parent.width - width + 8
            y: -8
            width: 60
            height: 60
            active: false
            color: Theme.red

            Glyph { anchors.centerIn: parent; name: "mute"; size: 42 }
        }

        Pill {
            id: poor
            anchors { fill: parent; margins: 14 }
            active: false
            color: Theme.scrim

            CentredColumn {
                anchors.centerIn: parent
                spacing: -10

                Glyph { name: "wifi"; size: 76; color: Theme.saffron }
                Heading { id: seconds; active: false; fontSize: Theme.fontBody }
            }
        }
    }

    Label {
        id: name
        x: card.rival ? portrait.width + 8 : 20
        y: 28
        width: card.width - portrait.width - 28
        height: 64
        fontSize: 40
    }

    TimeOutRow { id: marks; anchors.horizontalCenter: name.horizontalCenter; y: 100 }
}

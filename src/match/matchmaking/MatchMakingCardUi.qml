import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

MatchMakingCard {
    id: card

    property bool own: false

    width: 420
    height: 640

    avatarImg: portrait.image
    nameTxt: name
    levelTxt: level.label
    cupTxt: cups.label
    animationGo: [portrait, name, level, cups]
    spawnPosition: above
    killPosition: below
    searchItemTemplate: MatchMakingSearchItemController {
        id: flyer
        width: 250
        height: 250
        avatarImg: ImageWidget { parent: flyer; anchors.fill: parent }
    }

    Panel { anchors.fill: parent; tone: card.own ? "blue" : "rival" }

    Panel {
        id: slot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 330
        height: 330
        tone: "well"

        Glyph { anchors.centerIn: parent; name: "person"; size: 170; color: Theme.panel }

        Node {
            anchors { fill: parent; margins: 8 }
            clip: true

            Node { id: above; x: parent.width / 2; y: -130 }
            Node { id: below; x: parent.width / 2; y: parent.height + 130 }
        }

        AvatarFrame { id: portrait; anchors.centerIn: parent; size: 290; tone: card.own ? "blue" : "red" }
    }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 410
        active: !card.own && !name.active
        text: "؟"
        fontSize: 130
    }

    LevelStar {
        id: level
        x: card.own ? card.width - width - 14 : 14
        y: 8
        size: 130
    }

    Heading {
        id: name
        anchors.horizontalCenter: parent.horizontalCenter
        y: 392
        width: 360
        height: 90
        fontSize: Theme.fontLarge
    }

    CurrencyChip {
        id: cups
        anchors.horizontalCenter: parent.horizontalCenter
        y: 504
        icon: "qrc:/art/cup.svg"
    }
}

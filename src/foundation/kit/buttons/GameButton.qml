import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The chunky button: a caption, with an icon before it if wanted. It turns grey while it is not interactable.
TapArea {
    id: root

    // "saffron" for the main action, else "turquoise", "green", "red", "blue", "violet", "navy" or "ivory".
    property string tone: "saffron"
    property alias key: caption.key
    property alias text: caption.text
    property alias fontSize: caption.fontSize
    property alias icon: picture.sprite
    property alias iconSize: picture.size
    readonly property alias iconImage: picture
    readonly property bool lightFace: tone === "saffron" || tone === "ivory"

    implicitWidth: 400
    implicitHeight: 140
    image: face
    label: caption

    ButtonFace {
        id: face
        button: root
        tone: root.tone
    }

    RightToLeftRow {
        anchors { centerIn: parent; verticalCenterOffset: -8 }
        spacing: 14
        opacity: root.interactable ? 1 : 0.7

        Icon {
            id: picture
            active: sprite !== ""
            size: Math.min(84, root.height * 0.52)
            color: root.lightFace && sprite.includes("/glyphs/") ? Theme.brown : "white"
        }

        Heading {
            id: caption
            width: Math.min(implicitWidth, root.width - 56 - (picture.active ? picture.width + 14 : 0))
            fontSize: Theme.fontLarge
            color: root.lightFace ? Theme.brown : Theme.text
            outlineColor: root.lightFace ? "#66FFFFFF" : "#80061038"
            outlineWidth: root.lightFace ? 0 : 3
            shadow: 3
        }
    }
}

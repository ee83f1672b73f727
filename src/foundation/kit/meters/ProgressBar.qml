import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A bar in a groove. Code sets the fill amount of `fill` and the text of `label`.
Node {
    id: root

    // "turquoise", "gold", "green", "red", "blue" or "violet".
    property string tone: "turquoise"
    property alias value: bar.fillAmount
    property alias text: caption.text
    readonly property alias fill: bar
    readonly property alias track: groove
    readonly property alias label: caption

    implicitWidth: 600
    implicitHeight: 56

    Pill {
        anchors { fill: parent; margins: -2 }
        color: Theme.rim
    }

    Pill {
        id: groove
        anchors.fill: parent
        color: Theme.night
    }

    ImageWidget {
        id: bar
        anchors { fill: parent; margins: Math.min(6, root.height / 7) }
        sprite: `qrc:/art/plates/bar-${root.tone}.svg`
        slice: 29
        fillMethod: ImageWidget.FromRight
        fillAmount: 0
    }

    Heading {
        id: caption
        // Clear of the rounded ends, where a long count would touch the rim.
        anchors { fill: parent; leftMargin: root.height / 3; rightMargin: root.height / 3 }
        fontSize: Math.max(26, root.height * 0.58)
        outlineWidth: 4
        shadow: 0
    }
}

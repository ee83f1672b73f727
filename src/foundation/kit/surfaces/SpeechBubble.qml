import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Dark words on ivory, with a tail below or above.
Panel {
    id: root

    property alias key: words.key
    property alias text: words.text
    property alias fontSize: words.fontSize
    property bool tailUp: false
    property real tailX: width / 2
    readonly property alias label: words

    tone: "ivory"
    implicitWidth: 640
    implicitHeight: words.implicitHeight + 64

    ImageWidget {
        x: root.tailX - width / 2
        y: root.tailUp ? 4 - height : root.height - 12
        width: 60
        height: 40
        rotation: root.tailUp ? 180 : 0
        sprite: "qrc:/art/bubble-tail.svg"
    }

    Paragraph {
        id: words
        x: 32
        y: (root.height - height) / 2 - 4
        width: root.width - 64
        font: TextWidget.Bold
        color: Theme.ink
    }
}

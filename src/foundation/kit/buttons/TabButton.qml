import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// One tab. Bind `selected`, or let code swap the sprite of its `image` for those of UISettings.
TapArea {
    id: root

    property bool selected: false
    property alias key: caption.key
    property alias text: caption.text
    property alias fontSize: caption.fontSize

    implicitWidth: 320
    image: face
    label: caption

    ImageWidget {
        id: face
        anchors.fill: parent
        sprite: root.selected ? "qrc:/art/plates/tab-on.svg" : "qrc:/art/plates/tab-off.svg"
        slice: 44
    }

    Label {
        id: caption
        anchors { fill: parent; leftMargin: 20; rightMargin: 20; bottomMargin: 16 }
        font: TextWidget.Black
        fontSize: 42
    }
}

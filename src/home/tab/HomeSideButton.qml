import QtQuick
import Tessaron.Foundation

// A picture on a plate with a caption under it, for the edges of the home tab.
TapArea {
    id: root

    property string tone: "blue"
    property alias key: caption.key
    property alias icon: picture.sprite
    readonly property alias badge: mark

    width: 190
    height: 220

    Item {
        x: 20
        y: 8
        width: 150
        height: 158

        ButtonFace { button: root; tone: root.tone }
        Icon { id: picture; anchors { centerIn: parent; verticalCenterOffset: -8 } size: 104 }
        Badge { id: mark; x: 162 - width; y: -14; active: false }
    }

    Heading { id: caption; y: 164; width: root.width; height: 56; fontSize: 34; outlineWidth: 4 }
}

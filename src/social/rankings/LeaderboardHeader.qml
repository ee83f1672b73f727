import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The tab of one ranking. Its caption rises while it is the chosen one.
TabButton {
    id: root

    property alias titleKey: title.key
    property alias sprite: picture.sprite
    property bool raised: false

    width: 324

    RightToLeftRow {
        anchors { centerIn: parent; verticalCenterOffset: root.raised ? -10 : -5 }
        spacing: 10

        Icon { id: picture; size: 60 }
        Label { id: title; width: Math.min(implicitWidth, 210); font: TextWidget.Black; fontSize: 40 }
    }
}

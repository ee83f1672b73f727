import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

Button {
    property alias key: caption.key
    property alias text: caption.text

    implicitWidth: 420
    implicitHeight: Theme.buttonHeight
    label: caption

    Rectangle { anchors.fill: parent; radius: 36; color: Theme.accent }
    Label { id: caption; anchors.fill: parent; anchors.margins: 20; font: TextWidget.Black; outlineWidth: 3; shadow: 4 }
}

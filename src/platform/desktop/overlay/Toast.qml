import QtQuick
import Tessaron.Platform

Notice {
    id: toast

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 260 }
    z: 4
    width: 940
    height: label.height + 56
    opacity: shown ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: 180 } }

    Rectangle {
        anchors.fill: parent
        radius: 48
        color: "#f2141a33"
        border { width: 3; color: "#40ffffff" }
    }
    TextWidget {
        id: label

        anchors.centerIn: parent
        width: parent.width - 80
        text: toast.message
        fontSize: 40
        wrap: true
    }
}

import QtQuick
import Tessaron.Platform

ConsoleSheet {
    id: sheet

    anchors.fill: parent
    z: 3
    closeButton: close

    Rectangle {
        anchors.fill: parent
        color: "#f5080c1c"
    }
    TextWidget {
        anchors { left: parent.left; verticalCenter: close.verticalCenter; margins: 48 }
        key: "SYSTEM_CONSOLE_TITLE"
        font: TextWidget.Bold
        fontSize: 52
    }
    SheetCloseButton { id: close }

    ListView {
        anchors { left: parent.left; right: parent.right; top: close.bottom; bottom: parent.bottom; margins: 24 }
        clip: true
        spacing: 14
        verticalLayoutDirection: ListView.BottomToTop
        model: sheet.lines

        delegate: TextWidget {
            required property string modelData

            width: ListView.view.width
            text: modelData
            align: TextWidget.Left
            fontSize: 28
            color: "#d5dbff"
            wrap: true
        }
    }
}

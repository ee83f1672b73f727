import QtQuick
import Tessaron.Platform

Button {
    id: button

    anchors { top: parent.top; right: parent.right; margins: 24 }
    width: 140
    height: 140

    Rectangle {
        anchors { fill: parent; margins: 14 }
        radius: width / 2
        color: button.pressed ? "#66ffffff" : "#33ffffff"
    }
    ImageWidget {
        anchors { fill: parent; margins: 42 }
        sprite: "qrc:/art/glyphs/close.svg"
    }
}

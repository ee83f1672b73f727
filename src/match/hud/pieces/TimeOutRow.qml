import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// Three hearts; one is crossed out for each turn that ran out.
TimeOutMarks {
    width: row.width
    height: row.height

    mTimeOutIcon: [first.mark, second.mark, third.mark]

    component Life: Icon {
        id: life

        readonly property alias mark: cross

        size: 46
        sprite: "qrc:/icons/red-heart.svg"
        grey: cross.active

        Animator {
            id: cross
            anchors.fill: parent
            active: false
            clips: NumberAnimation { objectName: "Show"; target: cross; property: "scale"; from: 4; to: 1; duration: 600; easing.type: Easing.OutBounce }

            Icon { anchors.centerIn: parent; size: life.size; sprite: "qrc:/art/cross.svg" }
        }
    }

    Pill { anchors { fill: row; margins: -6; leftMargin: -16; rightMargin: -16 } color: Theme.night }

    RightToLeftRow {
        id: row
        spacing: 10

        Life { id: first }
        Life { id: second }
        Life { id: third }
    }
}

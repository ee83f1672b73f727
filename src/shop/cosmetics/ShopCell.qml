import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

// What the three kinds of catalogue cell share. Children go on the stage, which takes the room that the prices, the
// lock and the use button leave.
TapArea {
    id: cell

    default property alias shown: stage.data
    readonly property real stageSize: Math.min(stage.width, stage.height)
    readonly property bool locked: lock.active
    readonly property alias background: ground
    readonly property alias badge: newMark
    readonly property alias useButton: use
    readonly property StorePanel moneyPanel: StorePanel { root: money; text: money.label; btn: money }
    readonly property StorePanel coinPanel: StorePanel { root: coins; text: coins.label; btn: coins }
    readonly property StorePanel xpPanel: StorePanel { root: lock; text: level }

    anchors.fill: parent

    content: [
        Panel { id: ground; anchors.fill: parent },

        Node {
            id: stage
            anchors {
                fill: parent
                margins: tray.rows > 1 ? 10 : 18
                bottomMargin: tray.anchors.bottomMargin + tray.rows * tray.rowHeight + 4
            }
        },

        Column {
            id: tray

            readonly property int rows: money.active + coins.active + use.active + lock.active
            // Two prices keep full-size buttons and take the room from the picture.
            readonly property real rowHeight: Theme.touchSize

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: rows > 1 ? 12 : 22 }
            width: Math.min(cell.width - 36, 340)

            PriceButton { id: money; width: tray.width; height: tray.rowHeight; tone: "violet"; icon: "" }
            PriceButton { id: coins; width: tray.width; height: tray.rowHeight }

            GameButton {
                id: use
                width: tray.width
                height: Theme.touchSize
                active: false
                fontSize: Theme.fontBody
                key: "TITLE_PROFILE_USE"
            }

            Node {
                id: lock
                width: tray.width
                height: Theme.touchSize

                Pill { anchors { fill: parent; topMargin: 18; bottomMargin: 18 } }

                RightToLeftRow {
                    anchors.centerIn: parent
                    spacing: 10

                    Icon { size: 56; sprite: "qrc:/icons/locked.svg" }
                    Label { id: level; fontSize: 40 }
                }
            }
        },

        Badge { id: newMark; x: 4; y: -8; key: "TITLE_PROFILE_NEW" }
    ]
}

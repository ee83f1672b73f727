import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The animated root of a notice that slides in at the top and leaves the rest of the screen usable.
// Children line up at its left end.
Animator {
    id: root

    default property alias buttons: actions.data
    property alias icon: picture.sprite
    readonly property alias label: words

    anchors.horizontalCenter: parent.horizontalCenter
    width: 1040
    height: 220
    active: false

    clips: [
        NumberAnimation { objectName: "Show"; target: root; property: "y"; from: -root.height; to: 24; duration: 300; easing.type: Easing.OutBack },
        NumberAnimation { objectName: "Hide"; target: root; property: "y"; to: -root.height; duration: 200 }
    ]

    Blocker { anchors.fill: parent }
    Panel { anchors.fill: parent; tone: "violet" }
    Icon { id: picture; x: 886; y: 44; size: 124 }

    Paragraph {
        id: words
        anchors { left: actions.right; right: picture.left; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
        font: TextWidget.Bold
        align: TextWidget.Right
    }

    RightToLeftRow { id: actions; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; spacing: Theme.gapSmall }
}

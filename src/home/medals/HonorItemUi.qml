import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

HonorItemController {
    width: 220
    height: 200

    mBtn: tap
    icon: medal
    progressRoot: bar
    valueImg: bar.fill
    valueTxt: bar.label

    TapArea {
        id: tap
        anchors.fill: parent

        Icon { id: medal; anchors.centerIn: parent; size: 176 }

        ProgressBar {
            id: bar
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            width: 204
            height: 48
            tone: "blue"
        }
    }
}

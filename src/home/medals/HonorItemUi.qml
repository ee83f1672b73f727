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

        // Above the bar, so that the stars that tell the tier stay in sight.
        Icon {
            id: medal
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
            anchors.verticalCenterOffset: bar.visible ? -22 : 0
            size: bar.visible ? 156 : 176
        }

        ProgressBar {
            id: bar
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            width: 204
            height: 48
            tone: "blue"
        }
    }
}

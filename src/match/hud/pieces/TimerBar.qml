import QtQuick
import Tessaron.Foundation
import Tessaron.Match

// The time left in this turn, whose turn it is, and the clock that rings near the end.
ProgressBar {
    id: bar

    readonly property alias alarm: ringing

    width: Theme.contentWidth
    height: 68
    tone: "blue"
    value: 1

    AnimationHelper {
        id: ringing
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 104
        height: 104
        active: false
        pulse { tr: clock; endValue: 1.25; duration: 0.25 }

        Icon { anchors.centerIn: parent; size: 190; sprite: "qrc:/art/particles/orb-red.svg" }
        Icon { id: clock; size: ringing.width; sprite: "qrc:/icons/alarm-clock.svg" }
    }
}

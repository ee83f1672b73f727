import QtQuick
import Tessaron.Platform
import Tessaron.Match

// The winner's tile, which drops onto the far castle's place ("ShowR") or the near one's ("ShowL"). A child of a board.
Animator {
    id: root

    property real pitch: 146
    readonly property alias image: tile
    readonly property int towardsFar: current === "ShowR" ? 1 : -1

    anchors {
        centerIn: parent
        horizontalCenterOffset: root.towardsFar * root.pitch / 2
        verticalCenterOffset: -root.towardsFar * root.pitch * 1.5 * Math.sqrt(3)
    }
    width: pitch
    height: pitch * 2 / Math.sqrt(3)

    component Drop: NumberAnimation {
        property: "scale"
        from: 2.6
        to: 1
        duration: 600
        easing.type: Easing.OutBounce
    }

    clips: [
        Drop { objectName: "ShowR"; target: tile },
        Drop { objectName: "ShowL"; target: tile }
    ]

    ImageWidget { id: tile; anchors.fill: parent; active: root.current.startsWith("Show") }
}

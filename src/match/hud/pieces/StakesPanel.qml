import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

// What the winner gets.
Node {
    id: root

    readonly property alias coinAnimator: coins
    readonly property alias coinLabel: coinChip.label
    readonly property alias cupLabel: cupChip.label

    width: 176
    height: 190

    Animator {
        id: coins
        y: 26
        width: root.width
        height: 62
        clips: NumberAnimation { objectName: "Show"; target: coins; property: "scale"; from: 1.4; to: 1; duration: 500; easing.type: Easing.OutBounce }

        CurrencyChip { id: coinChip; anchors.fill: parent; fontSize: 36 }
    }

    CurrencyChip { id: cupChip; y: 110; width: root.width; height: 62; fontSize: 36; icon: "qrc:/art/cup.svg" }
}

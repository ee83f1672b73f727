import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

VPNPopUp {
    anchors.fill: parent
    z: Theme.layerEffects

    mAnimator: banner
    hideBtn: close
    msg: message

    Animator {
        id: banner
        x: Theme.margin
        y: Theme.margin
        width: Theme.contentWidth
        height: 200
        active: false

        clips: [
            NumberAnimation { objectName: "Show"; target: banner; property: "y"; from: -banner.height; to: Theme.margin; duration: 280; easing.type: Easing.OutBack },
            NumberAnimation { objectName: "Hide"; target: banner; property: "y"; to: -banner.height; duration: 200 }
        ]

        Blocker { anchors.fill: parent }

        ListRow {
            anchors.fill: parent
            tone: "rival"
            trailing: IconButton { id: close; size: 96; tone: "navy"; glyph: "cross" }

            Icon { size: 110; sprite: "qrc:/icons/warning.svg" }
            Paragraph { id: message; width: 650; height: 150; key: "MESSAGE_VPN"; font: TextWidget.Bold; fontSize: 40; align: TextWidget.Right }
        }
    }
}

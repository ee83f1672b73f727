import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

AwardItemController {
    width: 320
    height: 350

    btn: tap
    placeHolderImg: picture
    counterRoot: counter
    counterTxt: counter.label
    loadingIndicator: spinner

    TapArea {
        id: tap
        anchors.fill: parent

        Panel { anchors.fill: parent; tone: picture.grey ? "well" : "" }
        Icon { anchors.centerIn: picture; active: !picture.grey; size: 310; sprite: "qrc:/art/glow.svg" }

        // The sprite shows when the download fails.
        Icon {
            id: picture
            anchors { centerIn: parent; verticalCenterOffset: -8 }
            size: 230
            sprite: "qrc:/icons/trophy.svg"
            opacity: grey ? 0.55 : 1
        }

        Spinner { id: spinner; anchors.centerIn: picture; size: 100 }
        Badge { id: counter; x: 18; y: 18; tint: Theme.green }
    }
}

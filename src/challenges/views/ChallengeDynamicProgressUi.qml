import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Challenges

ChallengeDynamicProgress {
    width: 700
    height: bar.height

    slider: bar.fill
    background: bar
    counterTxt: bar.label
    failureMarker: marker

    ProgressBar { id: bar; width: parent.width; tone: "gold"; fill.fillMethod: ImageWidget.FromLeft }

    Item {
        y: bar.height / 2

        Icon { id: marker; anchors.centerIn: parent; size: 84; sprite: "qrc:/icons/broken-heart.svg"; active: false }
    }
}

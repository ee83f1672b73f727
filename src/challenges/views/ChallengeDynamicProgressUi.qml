import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Challenges

ChallengeDynamicProgress {
    width: 700
    height: bar.height

    slider: bar.fill
    background: bar
    counterTxt: counter
    failureMarker: marker

    ProgressBar { id: bar; width: parent.width - counter.width; tone: "gold"; fill.fillMethod: ImageWidget.FromLeft }
    Heading { id: counter; x: bar.width; width: 130; height: bar.height; fontSize: Theme.fontBody; align: TextWidget.Right }

    Item {
        y: bar.height / 2

        Icon { id: marker; anchors.centerIn: parent; size: 84; sprite: "qrc:/icons/broken-heart.svg"; active: false }
    }
}

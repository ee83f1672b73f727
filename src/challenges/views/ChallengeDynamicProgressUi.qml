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

    ProgressBar { id: bar; width: parent.width - counter.width; tone: "gold" }
    Heading { id: counter; x: bar.width; width: 130; height: bar.height; fontSize: Theme.fontBody; align: TextWidget.Right }

    // The marker's way runs from the bar's right end leftwards, as the fill does; the heart itself is not mirrored.
    Item {
        x: bar.width
        y: bar.height / 2
        transform: Scale { xScale: -1 }

        Icon {
            id: marker
            anchors.centerIn: parent
            size: 84
            sprite: "qrc:/icons/broken-heart.svg"
            active: false
            transform: Scale { origin.x: 42; xScale: -1 }
        }
    }
}

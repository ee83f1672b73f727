import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The lapis tile-work behind a full page, with the town's outline at its foot if wanted.
Node {
    property alias skyline: town.active

    anchors.fill: parent

    ImageWidget {
        anchors.fill: parent
        sprite: "qrc:/art/background.svg"
        sizing: ImageWidget.Cover
        // Faint and soft: half the pixels' detail is not seen, and it paints in a quarter of the time.
        resolution: 0.5
    }

    ImageWidget {
        id: town
        anchors.bottom: parent.bottom
        width: parent.width
        height: 420
        active: false
        sprite: "qrc:/art/skyline.svg"
    }
}

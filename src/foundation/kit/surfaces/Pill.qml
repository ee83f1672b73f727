import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A flat shape with fully rounded ends, or a disc.
ImageWidget {
    sprite: "qrc:/art/plates/pill.svg"
    slice: 63
    color: Theme.well
}

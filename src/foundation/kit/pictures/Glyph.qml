import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A white symbol from art/glyphs; `color` tints it.
Icon {
    property string name

    size: 64
    sprite: name ? `qrc:/art/glyphs/${name}.svg` : ""
}

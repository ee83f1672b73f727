import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A card that groups things. Tones: "" (lapis), "well" (sunken), "own", "blue", "rival", "violet", "ivory".
ImageWidget {
    property string tone

    sprite: tone ? `qrc:/art/plates/panel-${tone}.svg` : "qrc:/art/plates/panel.svg"
    slice: 50
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The glazed slab of a button.
ImageWidget {
    required property Button button
    required property string tone

    anchors.fill: parent
    sprite: `qrc:/art/buttons/${tone}.svg`
    slice: 52
    grey: !button.interactable
}

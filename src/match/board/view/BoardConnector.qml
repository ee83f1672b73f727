import QtQuick
import Tessaron.Platform
import Tessaron.Match

// The link across the edge that two tiles share.
LineItemController {
    width: 52
    height: 26

    spriteRenderer: picture

    ImageWidget { id: picture; anchors.fill: parent; sizing: ImageWidget.Stretch }
}

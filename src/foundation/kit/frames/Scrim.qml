import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Dims what lies under it and keeps taps away from it.
Blocker {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
}

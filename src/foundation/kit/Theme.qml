pragma Singleton
import QtQuick

QtObject {
    readonly property color ground: "#12245c"
    readonly property color panel: "#1c3a8a"
    readonly property color text: "#fffaf0"
    readonly property color accent: "#1fa8a0"
    readonly property color scrim: "#b0060c24"

    readonly property int gap: 32
    readonly property int buttonHeight: 140

    // Pages of one layer stack in the order in which they were shown; ordinary pages are layer 0.
    readonly property int layerBusy: 100
    readonly property int layerDialog: 200
    readonly property int layerWeb: 300
    readonly property int layerEffects: 400
    readonly property int layerMessage: 500
}

pragma Singleton
import QtQuick

// Colours, sizes and layers. Surfaces are dark and lettering is light, except on ivory.
QtObject {
    readonly property color night: "#0A1745"
    readonly property color ground: "#14308A"
    readonly property color panel: "#1D409E"
    readonly property color well: "#0C1C5A"
    readonly property color rim: "#4468C9"
    readonly property color scrim: "#C0050B26"

    readonly property color turquoise: "#4FE3DB"
    readonly property color turquoiseDark: "#054A58"
    readonly property color saffron: "#FFD04D"
    readonly property color ivory: "#FFF6DF"
    readonly property color accent: turquoise

    // Grounds for light lettering.
    readonly property color own: "#1F66DE"
    readonly property color rival: "#D22F3C"
    readonly property color green: "#17853A"
    readonly property color red: "#D22F3C"

    // Lettering on lapis.
    readonly property color text: "#FFFAF0"
    readonly property color textMuted: "#C3D3FF"
    readonly property color textGood: "#8CF5A4"
    readonly property color textBad: "#FFB0A8"
    readonly property color textOwn: "#A5D6FF"
    readonly property color textRival: textBad

    // Lettering on ivory and saffron.
    readonly property color ink: "#16276B"
    readonly property color inkMuted: "#646A8C"
    readonly property color brown: "#572B00"

    readonly property int fontTiny: 30
    readonly property int fontSmall: 36
    readonly property int fontBody: 44
    readonly property int fontLarge: 52
    readonly property int fontTitle: 64
    readonly property int fontHuge: 96

    readonly property int gapSmall: 14
    readonly property int gap: 28
    readonly property int gapLarge: 48
    readonly property int radius: 40
    readonly property int margin: 40
    readonly property int contentWidth: 1000
    readonly property int touchSize: 130
    readonly property int buttonHeight: 140
    readonly property int headerHeight: 180

    // Pages of one layer stack in the order in which they were shown; ordinary pages are layer 0.
    readonly property int layerNews: 50
    readonly property int layerBusy: 100
    readonly property int layerDialog: 200
    readonly property int layerWeb: 300
    readonly property int layerEffects: 400
    readonly property int layerMessage: 500
}

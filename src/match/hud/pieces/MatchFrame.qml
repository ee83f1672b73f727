import QtQuick
import Tessaron.Foundation
import Tessaron.Match

// The animated root of a screen with a board in its middle. It says where the rows above and below the board go.
PageFrame {
    // What a tall phone has to spare on each side of the board.
    readonly property real spare: (height - 1920) / 2
    readonly property real headerY: 56 + spare * 0.45
    readonly property real timerY: headerY + 222 + spare * 0.1
    readonly property real noticeY: (timerY + height / 2 - 495) / 2
    readonly property real answerY: height / 2 + 510 + spare * 0.2
    readonly property real toolsY: answerY + 200 + spare * 0.2

    skyline: true
}

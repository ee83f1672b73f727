import QtQuick
import Tessaron.Foundation

// A row in reading order whose children are centred on its middle line.
Grid {
    rows: 1
    layoutDirection: Qt.RightToLeft
    verticalItemAlignment: Grid.AlignVCenter
    spacing: Theme.gap
}

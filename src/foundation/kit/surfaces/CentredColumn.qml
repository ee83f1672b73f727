import QtQuick
import Tessaron.Foundation

// A column whose children are centred on its middle line.
Grid {
    columns: 1
    horizontalItemAlignment: Grid.AlignHCenter
    spacing: Theme.gap
}

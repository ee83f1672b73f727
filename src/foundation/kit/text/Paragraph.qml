import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Running text. Give it a width; it takes the height that it needs, or shrinks into the one it is given.
Label {
    font: TextWidget.Normal
    wrap: true
    lineHeight: 1.6
}

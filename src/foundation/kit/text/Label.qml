import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// One line of light, bold text. It shrinks to fit a width that it is given.
TextWidget {
    color: Theme.text
    font: TextWidget.Bold
    fontSize: Theme.fontBody
    outlineColor: Theme.night
}

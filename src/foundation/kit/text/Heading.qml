import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// Heavy, outlined lettering for titles and big numbers; readable over any picture.
Label {
    font: TextWidget.Black
    fontSize: Theme.fontTitle
    outlineWidth: fontSize / 14
    outlineColor: Theme.night
    shadow: fontSize / 14
}

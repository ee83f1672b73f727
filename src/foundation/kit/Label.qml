import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

TextWidget {
    color: Theme.text
}

import QtQuick
import Tessaron.Platform

TextWidget {
    color: Theme.text
}

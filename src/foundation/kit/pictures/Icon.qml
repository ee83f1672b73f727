import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A square picture.
ImageWidget {
    property real size: 96

    width: size
    height: size
}

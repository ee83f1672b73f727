import QtQuick
import Tessaron.Platform

Node {
    anchors.fill: parent
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

ShopPage {
    body: view

    Node {
        id: view
        anchors.fill: parent
    }
}

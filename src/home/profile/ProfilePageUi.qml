import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

ProfilePage {
    // The main menu switches it off outside Iran.
    readonly property alias registerEntry: register

    body: view

    Node {
        id: view
        anchors.fill: parent

        Node { id: register }
    }
}

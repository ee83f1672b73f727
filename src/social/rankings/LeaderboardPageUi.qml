import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

LeaderboardPage {
    body: view

    Node {
        id: view
        anchors.fill: parent
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

FriendsPage {
    // The count of requests on the footer's button.
    required property Badge footerBadge

    body: view

    Node {
        id: view
        anchors.fill: parent
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// The choice between the top of a ranking and the part around the player, at the foot of the tab.
Node {
    readonly property alias topButton: best
    readonly property alias nearMeButton: nearMe

    anchors.fill: parent
    active: false

    RightToLeftRow {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        spacing: Theme.gapSmall

        TabButton { id: best; width: 400; key: "TITLE_RANKINGS_TOP" }
        TabButton { id: nearMe; width: 400; key: "TITLE_RANKINGS_NEAR_ME" }
    }
}

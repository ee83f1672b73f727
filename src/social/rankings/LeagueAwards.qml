import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

// The three awards of a season as on a podium, or a word of cheer while the store has not named them.
Node {
    readonly property alias first: gold
    readonly property alias second: silver
    readonly property alias third: bronze

    width: 840
    height: 236

    AwardViewUi { id: gold; anchors.horizontalCenter: parent.horizontalCenter }
    AwardViewUi { id: silver; anchors { right: parent.right; bottom: parent.bottom } }
    AwardViewUi { id: bronze; anchors { left: parent.left; bottom: parent.bottom } }

    Node {
        anchors.fill: parent
        active: !gold.active

        Icon { anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: 170; sprite: "qrc:/icons/trophy.svg" }
        Paragraph { anchors { fill: parent; rightMargin: 200 } key: "MESSAGE_RANKINGS_CHEER"; fontSize: Theme.fontSmall }
    }
}

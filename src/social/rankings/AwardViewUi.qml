import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

AwardView {
    width: 260
    height: 220
    active: false

    image: picture
    txt: description

    Icon { anchors.centerIn: picture; size: 220; sprite: "qrc:/art/glow.svg"; opacity: 0.5 }
    Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; size: 150; sprite: "qrc:/icons/trophy.svg" }

    Paragraph {
        id: description
        anchors { fill: parent; topMargin: picture.height + 6 }
        font: TextWidget.Bold
        fontSize: Theme.fontTiny
        lineHeight: 1.2
    }
}

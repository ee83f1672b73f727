import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

ChatDeckItem {
    width: 450
    height: Theme.touchSize

    selectBtn: face
    emptyGo: face.emptyMark
    chatTxt: phrase

    DeckSlotFace {
        id: face
        filledTone: "ivory"

        Label {
            id: phrase
            anchors { fill: parent; margins: Theme.gap; topMargin: 20 }
            color: Theme.ink
        }
    }
}

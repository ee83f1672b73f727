import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

ChatShopView {
    width: 490
    height: 400

    selectBtn: cell
    moneyPanel: cell.moneyPanel
    coinPanel: cell.coinPanel
    xpPanel: cell.xpPanel
    badgeGo: cell.badge
    useBtn: cell.useButton
    backgroundImage: cell.background
    messageText: bubble.label

    ShopCell {
        id: cell

        SpeechBubble {
            id: bubble
            anchors { centerIn: parent; verticalCenterOffset: -10 }
            width: 430
            height: Math.min(124, cell.stageSize)
            tailX: width - 90
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

AvatarShopView {
    width: 320
    height: 450

    selectBtn: cell
    moneyPanel: cell.moneyPanel
    coinPanel: cell.coinPanel
    xpPanel: cell.xpPanel
    badgeGo: cell.badge
    mainImage: avatar.image
    tickGo: tick

    ShopCell {
        id: cell
        background.tone: tick.active ? "own" : ""

        AvatarFrame {
            id: avatar
            anchors.centerIn: parent
            size: Math.min(cell.stageSize, 260)
            tone: tick.active ? "gold" : "blue"
            opacity: cell.locked ? 0.6 : 1

            Icon {
                id: tick
                anchors { right: parent.right; bottom: parent.bottom }
                size: 84
                sprite: "qrc:/art/tick.svg"
            }
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

EmojiShopView {
    width: 320
    height: 400

    selectBtn: cell
    moneyPanel: cell.moneyPanel
    coinPanel: cell.coinPanel
    xpPanel: cell.xpPanel
    badgeGo: cell.badge
    useBtn: cell.useButton
    backgroundImage: cell.background
    mainImage: picture

    ShopCell {
        id: cell

        Icon {
            id: picture
            anchors.centerIn: parent
            size: Math.min(cell.stageSize, 200)
            opacity: cell.locked ? 0.6 : 1
        }
    }
}

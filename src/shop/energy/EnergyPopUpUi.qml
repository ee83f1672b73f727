import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

EnergyPopUp {
    id: root

    anchors.fill: parent

    mAnimator: frame
    backBtn: frame.closeButton
    buyWithCoinItem: forCoins
    buyWithAdsItem: forVideo
    buyUnlimitedItem: endless
    badgeRect: badge
    effectTemplate: Icon { size: 120; sprite: "qrc:/art/energy.svg" }
    effectTarget: meter
    spawnPoints: [north, east, south, west, centre]

    PopUpFrame {
        id: frame
        titleKey: "TITLE_ENERGY_SHOP"
        contentHeight: column.height

        CentredColumn {
            id: column
            spacing: 18

            Paragraph { width: 840; key: "MESSAGE_ENERGY_ABOUT"; fontSize: Theme.fontSmall; color: Theme.textMuted }
            EnergyItemUi { id: forVideo; picture: "qrc:/art/energy.svg"; titleKey: "TITLE_SHOP_WATCH_VIDEO"; currency: "qrc:/art/glyphs/video.svg"; buttonTone: "blue" }
            EnergyItemUi { id: forCoins; picture: "qrc:/art/packs/energy.svg"; titleKey: "TITLE_ENERGY_PACK"; buttonTone: "navy" }

            EnergyItemUi {
                id: endless
                tone: "violet"
                picture: "qrc:/art/energy.svg"
                titleKey: "TITLE_ENERGY_UNLIMITED"
                buttonTone: "navy"
                unlimited: true

                Badge { id: badge; x: 330; y: -16; key: "TITLE_ENERGY_SPECIAL" }
            }
        }
    }

    // The bolt of the home tab's meter.
    Node { id: meter; x: 435; y: 85 }
    Node { id: centre; anchors.centerIn: parent }
    Node { id: north; x: centre.x + 40; y: centre.y - 190 }
    Node { id: east; x: centre.x + 240; y: centre.y }
    Node { id: south; x: centre.x - 40; y: centre.y + 190 }
    Node { id: west; x: centre.x - 240; y: centre.y - 30 }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

ShopPage {
    body: view
    mCupTxt: cups.label
    mCoinTxt: coins.label
    specialOfferController: offer
    scrollRect: list
    packageTemplate: ShopItemUi {}
    emptyState: nothing

    Node {
        id: view
        anchors.fill: parent

        ScrollList {
            id: list
            anchors { fill: parent; topMargin: Theme.headerHeight }
            padding: 40
            spacing: 20

            SpecialOfferController {
                id: offer
                active: false
                width: 960
                height: 400
                btn: banner
                placeHolderImg: picture
                loadingIndicator: spinner

                TapArea {
                    id: banner
                    anchors.fill: parent

                    // Seen while the picture is on its way, or when it never comes.
                    Panel {
                        anchors { fill: parent; margins: 12 }
                        tone: "violet"

                        Icon { x: 620; y: 60; size: 250; sprite: "qrc:/art/chest.svg" }
                        Heading { x: 60; y: 80; width: 520; key: "TITLE_SHOP_SPECIAL_OFFER" }
                        Spinner { id: spinner; x: 260; y: 200; active: false; size: 120 }
                    }

                    ImageWidget { id: picture; anchors.fill: parent }
                }
            }

            SectionTitle { key: "TITLE_SHOP_COIN_PACKAGES" }
            Item { width: 1; height: 80; visible: nothing.active }
            EmptyState { id: nothing; active: false; sprite: "qrc:/icons/shopping-bags.svg"; key: "MESSAGE_SHOP_EMPTY" }
        }

        PageHeader {
            titleKey: "TITLE_MENU_SHOP"
            backButton.active: false

            CurrencyChip { id: coins; x: 32; y: 47; width: 310 }
            CurrencyChip { id: cups; x: 788; y: 47; width: 260; icon: "qrc:/art/cup.svg" }
        }
    }
}

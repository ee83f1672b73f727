import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

AwardsTab {
    anchors.fill: parent
    active: false

    scroller: list
    rowTemplate: Component {
        AwardPlaceHolder {
            width: Theme.contentWidth
            height: shelf.height
            row: shelf
            awardTemplate: Component { AwardItemUi {} }

            RightToLeftRow { id: shelf; anchors.right: parent.right; spacing: 20 }
        }
    }

    ScrollList { id: list; anchors.fill: parent; spacing: 20 }
}

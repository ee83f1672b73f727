import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

StatisticsTab {
    anchors.fill: parent
    active: false

    scroller: list
    rowTemplate: Component {
        StatItemController {
            width: row.width
            height: row.height
            mKeytxt: name
            mValueTxt: value

            ListRow {
                id: row
                height: 136
                trailing: Panel {
                    width: 300
                    height: 92
                    tone: "well"

                    Label {
                        id: value
                        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
                        font: TextWidget.Black
                        color: Theme.saffron
                    }
                }

                Label { id: name; width: 620; align: TextWidget.Right }
            }
        }
    }

    ScrollList { id: list; anchors.fill: parent }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

MedalRow {
    property alias titleKey: title.key

    width: row.width
    height: row.height

    tiers: [first, second, third]

    ListRow {
        id: row
        height: 212
        trailing: RightToLeftRow {
            spacing: 0

            HonorItemUi { id: first }
            HonorItemUi { id: second }
            HonorItemUi { id: third }
        }

        Paragraph { id: title; width: 270; font: TextWidget.Black; fontSize: 40; align: TextWidget.Right }
    }
}

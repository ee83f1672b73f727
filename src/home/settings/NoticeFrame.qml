import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

// A pop-up of one picture, one message and the buttons that are put inside it.
PopUpFrame {
    id: root

    default property alias buttons: row.data
    property alias sprite: picture.sprite
    property alias messageKey: message.key

    closable: false
    contentHeight: column.height

    content: CentredColumn {
        id: column
        spacing: Theme.gapLarge

        Icon {
            size: 240
            sprite: "qrc:/art/glow-blue.svg"

            Icon { id: picture; size: 240 }
        }

        Paragraph { id: message; width: 840; font: TextWidget.Bold }
        RightToLeftRow { id: row }
    }
}

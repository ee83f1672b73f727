import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Accounts

// The look of the phone flows' pages. Children go between the explanation and the field.
PageFrame {
    default property alias details: extra.data
    property alias titleKey: header.titleKey
    property alias icon: picture.sprite
    property alias promptKey: prompt.key
    property alias acceptKey: accept.key
    // Set through these rather than as `field.width`: Qt then reports the field's editor as never set when the page
    // is built on its own rather than with the scene.
    property alias fieldWidth: input.width
    property alias placeholderKey: input.placeholderKey
    readonly property alias backButton: header.backButton
    readonly property alias field: input
    readonly property alias error: errorLine
    readonly property alias acceptButton: accept

    skyline: true

    data: [
        PageHeader { id: header },

        // High on the page, where a phone's keyboard leaves it free.
        Panel {
            anchors { top: header.bottom; topMargin: 170; horizontalCenter: parent.horizontalCenter }
            width: 940
            height: form.y + form.height + 60

            Icon {
                id: picture
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                size: 220
            }

            CentredColumn {
                id: form
                anchors.horizontalCenter: parent.horizontalCenter
                y: 130

                Paragraph { id: prompt; width: 820 }
                CentredColumn { id: extra }
                TextField { id: input; numeric: true; fontSize: Theme.fontTitle }

                Item {
                    width: 820
                    height: 90

                    Paragraph { id: errorLine; anchors.fill: parent; color: Theme.textBad; fontSize: Theme.fontSmall }
                }

                GameButton { id: accept; width: 560 }
            }
        }
    ]
}

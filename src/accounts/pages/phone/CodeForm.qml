import QtQuick
import Tessaron.Foundation
import Tessaron.Accounts

EntryForm {
    readonly property alias number: phone
    readonly property alias timer: countdown.label

    titleKey: "TITLE_ACCOUNT_CODE"
    icon: "qrc:/icons/incoming-envelope.svg"
    promptKey: "MESSAGE_ACCOUNT_ENTER_CODE"
    acceptKey: "TITLE_ACCOUNT_CONFIRM"
    fieldWidth: 480
    placeholderKey: "MESSAGE_ACCOUNT_CODE_EXAMPLE"

    Heading { id: phone; color: Theme.saffron }

    RightToLeftRow {
        visible: countdown.label.active

        Label { key: "MESSAGE_ACCOUNT_NEW_CODE_IN"; color: Theme.textMuted; fontSize: Theme.fontSmall }
        CountdownChip { id: countdown; width: 220 }
    }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Accounts

EntryForm {
    icon: "qrc:/icons/mobile-phone.svg"
    acceptKey: "TITLE_ACCOUNT_SEND_CODE"
    placeholderKey: "MESSAGE_ACCOUNT_NUMBER_EXAMPLE"
}

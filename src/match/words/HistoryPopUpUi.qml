import QtQuick
import Tessaron.Foundation
import Tessaron.Match

HistoryPopUp {
    anchors.fill: parent

    mAnimator: frame
    backBtn: frame.closeButton
    scroller: list
    emptyState: nothing
    ownRowTemplate: HistoryRow {}
    rivalRowTemplate: HistoryRow { rival: true }

    PopUpFrame {
        id: frame
        titleKey: "TITLE_GAME_WORD_HISTORY"
        contentHeight: 1200

        ScrollList { id: list; anchors { fill: parent; bottomMargin: 110 } }
        EmptyState { id: nothing; anchors.centerIn: parent; active: false; sprite: "qrc:/icons/open-book.svg"; key: "MESSAGE_GAME_NO_WORDS" }

        Paragraph {
            anchors.bottom: parent.bottom
            width: parent.width
            active: !nothing.active
            key: "MESSAGE_GAME_REPORT_HELP"
            color: Theme.textMuted
            fontSize: Theme.fontTiny
        }
    }
}

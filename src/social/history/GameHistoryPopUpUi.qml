import QtQuick
import Tessaron.Foundation
import Tessaron.Social

GameHistoryPopUp {
    anchors.fill: parent

    mAnimator: frame
    backBtn: header.backButton
    list: games
    rowTemplate: GameHistoryItemUi {}
    emptyMessage: noGames

    PageFrame {
        id: frame

        ScrollList { id: games; anchors { fill: parent; topMargin: header.height } padding: Theme.gap }
        EmptyState { id: noGames; anchors.centerIn: parent; sprite: "qrc:/icons/scroll.svg"; key: "MESSAGE_GAME_HISTORY_EMPTY" }
        PageHeader { id: header; titleKey: "TITLE_GAME_HISTORY_PAGE" }
    }
}

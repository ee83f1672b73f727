import QtQuick
import Tessaron.Foundation
import Tessaron.Match

// A played word: the player's own start at the right, and the rival's at the left.
HistoryItemController {
    id: row

    property bool rival: false

    width: 820
    height: 140

    mWordTxt: word
    mCounterTxt: number
    mAvatarImg: portrait.image
    mReportBtn: report
    reportGo: reported

    Panel {
        x: row.rival ? 0 : report.width + 6
        width: row.width - report.width - 6
        height: row.height
        tone: row.rival ? "rival" : "blue"

        AvatarFrame { id: portrait; x: row.rival ? 14 : parent.width - width - 14; y: 10; size: 112; tone: row.rival ? "red" : "blue" }

        Pill {
            anchors { fill: parent; margins: 24; bottomMargin: 30; leftMargin: row.rival ? 140 : 24; rightMargin: row.rival ? 24 : 140 }
            color: Theme.night

            Label { id: word; anchors { fill: parent; leftMargin: 90; rightMargin: 90 } fontSize: Theme.fontLarge }
            Label { id: number; x: row.rival ? parent.width - width - 14 : 14; width: 70; height: parent.height; color: Theme.textMuted; fontSize: Theme.fontSmall }
        }
    }

    IconButton { id: report; x: row.rival ? row.width - width : 0; y: 4; size: 100; tone: "navy"; glyph: "flag" }
    Icon { id: reported; anchors.centerIn: report; active: false; size: 72; sprite: "qrc:/art/tick.svg" }
}

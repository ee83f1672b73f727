import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

GameHistoryItem {
    component Half: GameHistoryPlayer {
        property alias tone: avatar.tone

        y: 18
        width: 260
        height: 210

        mBtn: info
        mAvatar: avatar.image
        mNameTxt: name

        TapArea {
            id: info
            anchors.fill: parent

            AvatarFrame { id: avatar; x: 57; size: 146 }
            Label { id: name; y: 148; width: 260; height: 56; fontSize: Theme.fontSmall }
        }
    }

    width: Theme.contentWidth
    height: 250

    mRightPlayer: own
    mLeftPlayer: rival
    mGameStat: verdict
    mCupTxt: cups
    mWordHistoryBtn: words
    mAddToFriendBtn: befriend

    Panel { anchors.fill: parent }
    Half { id: own; x: 720; tone: "blue" }
    Half { id: rival; x: 20; tone: "red" }

    RightToLeftRow {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        spacing: Theme.gapSmall

        Heading { id: verdict; height: 76; fontSize: Theme.fontLarge }
        Icon { size: 58; sprite: "qrc:/art/cup.svg" }
        Heading { id: cups; fontSize: Theme.fontBody }
    }

    IconButton { id: words; x: 510; y: 96; glyph: "book"; tone: "turquoise" }
    IconButton { id: befriend; x: 360; y: 96; glyph: "add-friend"; tone: "green" }
}

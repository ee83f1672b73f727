import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

LeaderboardItemController {
    id: root

    readonly property bool isOnPodium: place.text === "1" || place.text === "2" || place.text === "3"

    width: Theme.contentWidth
    height: 148

    mBtn: whole
    mBG: ground
    mRankTxt: place
    mAvatar: avatar.image
    mNameTxt: name
    mCupBG: chip
    mLeaderboardIcon: scoreIcon
    mCupCountTxt: score
    mRewardPnl: prize
    mRewardTxt: coins

    TapArea {
        id: whole
        anchors.fill: parent

        Panel { id: ground; anchors.fill: parent }

        Pill {
            x: root.width - 114
            y: 28
            width: 84
            height: 84
            active: root.isOnPodium
            color: place.text === "1" ? Theme.saffron : place.text === "2" ? "#d5deee" : "#e39a62"
        }

        Label {
            id: place
            x: root.width - 122
            y: 30
            width: 100
            height: 84
            font: TextWidget.Black
            color: root.isOnPodium ? Theme.ink : Theme.text
        }

        AvatarFrame { id: avatar; x: root.width - 248; y: 13; size: 114 }

        Label {
            id: name
            x: 290
            y: prize.active ? 12 : 36
            width: avatar.x - x - 22
            height: 70
            align: TextWidget.Right
        }

        Node {
            id: prize
            x: avatar.x - 22 - width
            y: 78
            width: 220
            height: 46
            active: false

            Icon { x: 178; size: 42; sprite: "qrc:/art/coin.svg" }
            Label { id: coins; width: 168; height: 46; fontSize: Theme.fontSmall; color: Theme.saffron; align: TextWidget.Right }
        }

        ImageWidget { id: chip; x: 30; y: 31; width: 236; height: 78; slice: 39 }
        Icon { id: scoreIcon; x: 192; y: 38; size: 64 }
        Label { id: score; x: 48; y: 34; width: 140; height: 76; fontSize: 40 }
    }
}

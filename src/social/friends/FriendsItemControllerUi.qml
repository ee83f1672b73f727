import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

FriendsItemController {
    width: Theme.contentWidth
    height: 190

    mPlayerInfoBtn: info
    mPlayBtn: play
    mDelletBtn: remove
    mAvatarImg: avatar.image
    mPlayerState: presence
    mNameTxt: name
    mCupCountTxt: cups
    mWinCount: wins
    mLoseTxt: losses
    stateSpr: ["qrc:/art/offline.svg", "qrc:/art/online.svg"]

    Panel { anchors.fill: parent }

    TapArea {
        id: info
        x: 320
        y: 12
        width: 656
        height: 160

        AvatarFrame { id: avatar; x: 510; y: 6; size: 146 }
        Icon { id: presence; x: 502; y: 108; size: 48 }
        Label { id: name; y: 10; width: 484; height: 70; align: TextWidget.Right }

        Icon { x: 432; y: 90; size: 54; sprite: "qrc:/art/cup.svg" }
        Label { id: cups; x: 284; y: 88; width: 140; height: 60; fontSize: Theme.fontSmall; align: TextWidget.Right }
        Icon { x: 222; y: 94; size: 46; sprite: "qrc:/art/tick.svg" }
        Label { id: wins; x: 148; y: 88; width: 66; height: 60; fontSize: Theme.fontSmall; align: TextWidget.Right; color: Theme.textGood }
        Icon { x: 90; y: 94; size: 46; sprite: "qrc:/art/cross.svg" }
        Label { id: losses; x: 16; y: 88; width: 66; height: 60; fontSize: Theme.fontSmall; align: TextWidget.Right; color: Theme.textBad }
    }

    IconButton { id: play; x: 164; anchors.verticalCenter: parent.verticalCenter; glyph: "swords"; tone: "green" }
    IconButton { id: remove; x: 24; anchors.verticalCenter: parent.verticalCenter; glyph: "trash"; tone: "navy" }
}

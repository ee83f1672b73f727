import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

FriendRequestItemController {
    width: Theme.contentWidth
    height: 190

    mPlayerInfoBtn: info
    mAcceptBtn: accept
    mRejectBtn: reject
    mAvatarImg: avatar.image
    mNameTxt: name
    mDescriptionTxt: description

    Panel { anchors.fill: parent }

    TapArea {
        id: info
        x: 320
        y: 12
        width: 656
        height: 160

        AvatarFrame { id: avatar; x: 510; y: 6; size: 146 }
        Label { id: name; y: 10; width: 484; height: 70; align: TextWidget.Right; color: Theme.saffron }
        Label { id: description; y: 84; width: 484; height: 60; align: TextWidget.Right; font: TextWidget.Normal; fontSize: Theme.fontSmall }
    }

    IconButton { id: accept; x: 164; anchors.verticalCenter: parent.verticalCenter; glyph: "tick"; tone: "green" }
    IconButton { id: reject; x: 24; anchors.verticalCenter: parent.verticalCenter; glyph: "cross"; tone: "red" }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

AccountHeader {
    readonly property alias registerEntry: register

    width: Theme.contentWidth
    height: 340

    mAvatarImg: avatar.image
    mInviteFriendId: playerId
    mRegisterBtn: register
    mEditNameBtn: editName
    mEditAvatarBtn: portrait
    mEditAvatarBtn1: editAvatar
    nameInput: name
    mobileTxt: phone
    mobilePnl: phoneRow
    registerPnl: register

    Panel { anchors.fill: parent }

    TapArea {
        id: portrait
        anchors { right: parent.right; rightMargin: 36 }
        y: 32
        width: avatar.width
        height: avatar.height

        AvatarFrame { id: avatar; size: 260 }
    }

    IconButton {
        id: editAvatar
        x: portrait.x - 34
        y: 190
        size: 80
        tone: "turquoise"
        glyph: "swap"
    }

    Node {
        anchors { fill: parent; margins: Theme.gap; rightMargin: 340 }

        Heading {
            id: name
            anchors { left: editName.right; right: parent.right }
            y: -4
            height: 90
            align: TextWidget.Right
            fontSize: 58
        }

        IconButton {
            id: editName
            x: -8
            y: -12
            size: 96
            glyph: "edit"
        }

        RightToLeftRow {
            anchors.right: parent.right
            y: 84
            spacing: Theme.gapSmall

            Label { key: "TITLE_PROFILE_ID"; fontSize: Theme.fontSmall; color: Theme.textMuted }
            Label { id: playerId; font: TextWidget.Black; color: Theme.saffron }
        }

        Node {
            id: phoneRow
            anchors.fill: register
            active: false

            RightToLeftRow {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: Theme.gapSmall

                Icon { size: 64; sprite: "qrc:/icons/mobile-phone.svg" }
                Label { id: phone }
                Icon { size: 52; sprite: "qrc:/art/tick.svg" }
            }
        }

        GameButton {
            id: register
            anchors { right: parent.right; bottom: parent.bottom }
            width: 500
            height: Theme.touchSize
            tone: "green"
            icon: "qrc:/art/glyphs/phone.svg"
            iconSize: 52
            fontSize: Theme.fontBody
            key: "TITLE_PROFILE_REGISTER"
        }
    }
}

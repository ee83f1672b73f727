import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

SettingPopUp {
    id: root

    // The main menu switches these off outside Iran.
    readonly property list<Node> iranEntries: [linksTitle, aparat, telegram, instagram, site]

    component SoundRow: ListRow {
        id: row

        property alias key: caption.key
        property alias glyph: symbol.name
        property alias checked: toggle.checked
        readonly property alias button: toggle
        readonly property alias icon: symbol

        width: 840
        height: 160
        tone: "well"
        trailing: Toggle { id: toggle }

        Glyph { id: symbol; size: 84 }
        Label { id: caption; fontSize: Theme.fontLarge }
    }

    component LinkButton: GameButton {
        width: 410
        fontSize: Theme.fontBody
    }

    anchors.fill: parent

    mAnimator: frame
    backBtn: frame.closeButton
    musicBtn: music.button
    musicImg: music.icon
    sfxBtn: sfx.button
    sfxImg: sfx.icon
    aparatBtn: aparat
    telegramBtn: telegram
    instaBtn: instagram
    siteBtn: site
    contactBtn: contact
    sendLogBtn: versionLine

    PopUpFrame {
        id: frame
        titleKey: "TITLE_SETTINGS"
        contentHeight: column.height - Theme.gapLarge

        CentredColumn {
            id: column
            spacing: 20

            SoundRow { id: music; key: "TITLE_SETTINGS_MUSIC"; checked: root.musicOn; glyph: checked ? "music" : "music-off" }
            SoundRow { id: sfx; key: "TITLE_SETTINGS_EFFECTS"; checked: root.sfxOn; glyph: checked ? "sound" : "mute" }
            SectionTitle { id: linksTitle; width: 840; key: "TITLE_SETTINGS_FOLLOW" }

            Grid {
                columns: 2
                spacing: 20
                layoutDirection: Qt.RightToLeft

                LinkButton { id: instagram; tone: "violet"; key: "TITLE_SETTINGS_INSTAGRAM"; icon: "qrc:/icons/camera.svg" }
                LinkButton { id: telegram; tone: "blue"; key: "TITLE_SETTINGS_TELEGRAM"; icon: "qrc:/art/glyphs/send.svg" }
                LinkButton { id: aparat; tone: "red"; key: "TITLE_SETTINGS_APARAT"; icon: "qrc:/art/glyphs/video.svg" }
                LinkButton { id: site; tone: "turquoise"; key: "TITLE_SETTINGS_WEBSITE"; icon: "qrc:/icons/globe-with-meridians.svg" }
            }

            GameButton { id: contact; width: 840; key: "TITLE_SETTINGS_CHAT"; icon: "qrc:/art/glyphs/chat.svg" }

            // Five taps send the support log.
            Button {
                id: versionLine
                width: 420
                height: Theme.touchSize

                Label { anchors.fill: parent; anchors.bottomMargin: 30; text: root.version; fontSize: Theme.fontTiny; color: Theme.textMuted }
            }
        }
    }
}

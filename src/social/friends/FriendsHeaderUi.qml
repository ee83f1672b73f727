import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Social

// Fills the tab, so that its hint can dim all of it.
FriendsHeader {
    mYourCodeTxt: ownId
    mIDInputField: idField
    mSearchFriendBtn: search
    mShareBtn: share
    mDialogueBox: hint
    mBlockPage: dim

    PageHeader { titleKey: "TITLE_FRIENDS"; backButton.active: false }

    Panel {
        x: Theme.margin
        y: 204
        width: Theme.contentWidth
        height: 336

        Label { x: 480; y: 26; width: 480; height: 56; key: "TITLE_FRIENDS_YOUR_ID"; fontSize: Theme.fontSmall; align: TextWidget.Right; color: Theme.textMuted }
        Heading { id: ownId; x: 480; y: 78; width: 480; height: 84; align: TextWidget.Right; color: Theme.saffron }

        TextField { id: idField; x: 180; y: 176; width: 790; numeric: true; placeholderKey: "TITLE_FRIENDS_SEARCH" }
        IconButton { id: search; x: 30; anchors.verticalCenter: idField.verticalCenter; glyph: "search"; tone: "turquoise" }
    }

    Scrim { id: dim; active: false }

    GameButton { id: share; x: 74; y: 228; width: 430; key: "TITLE_FRIENDS_INVITE"; tone: "green"; icon: "qrc:/art/glyphs/share.svg" }
    SpeechBubble { id: hint; x: 74; y: 410; width: 700; tailUp: true; tailX: 215; key: "MESSAGE_FRIENDS_INVITE_HINT"; scale: 0; active: false }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Tutorial

// The last step: a name for the rankings.
TutorialNamePopUp {
    anchors.fill: parent
    z: Theme.layerNews

    mAnimator: frame
    registerBtn: register
    mInputField: field
    errorGo: error

    PopUpFrame {
        id: frame
        closable: false
        titleKey: "TITLE_TUTORIAL_PAGE_NAME"
        contentHeight: column.height

        CentredColumn {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            AvatarFrame { size: 220; tone: "blue"; sprite: "qrc:/avatars/AVATAR_12.svg" }
            Paragraph { width: 840; key: "MESSAGE_TUTORIAL_PAGE_NAME"; fontSize: 42 }
            TextField { id: field; placeholderKey: "TITLE_TUTORIAL_PAGE_NAME_HINT" }
            Paragraph { id: error; width: 840; height: 60; color: Theme.textBad; fontSize: 34; active: false }
            GameButton { id: register; width: 520; key: "TITLE_TUTORIAL_PAGE_REGISTER" }
        }
    }
}

import QtQuick
import Tessaron.Foundation
import Tessaron.Match

VideoPopUp {
    id: page

    anchors.fill: parent

    mAnimator: frame
    videoPlayer: film
    btn: proceed
    videoTime: 5

    PopUpFrame {
        id: frame
        titleKey: "TITLE_GAME_POWER_UPS"
        closable: false
        contentHeight: film.height + Theme.gap + proceed.height

        PowerUpFilm { id: film }

        ProgressBar {
            anchors.centerIn: proceed
            active: !proceed.active
            width: 400
            height: 28
            value: film.time / page.videoTime
        }

        GameButton {
            id: proceed
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            key: "TITLE_COMMON_CONTINUE"
        }
    }
}

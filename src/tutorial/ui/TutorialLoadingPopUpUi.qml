import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Tutorial

TutorialLoadingPopUp {
    anchors.fill: parent
    z: Theme.layerBusy

    mAnimator: screen
    animationTime: 0

    Animator {
        id: screen
        anchors.fill: parent
        active: false

        // Fades in slowly at first, so that a quick answer does not make the screen flash.
        clips: NumberAnimation {
            objectName: "Show"
            target: screen
            property: "opacity"
            from: 0.01
            to: 1
            duration: 350
            easing.type: Easing.InCubic
        }

        Scrim { opacity: 0.6 }

        Pill {
            anchors.centerIn: parent
            width: 250
            height: 250
            color: Theme.night

            Spinner { anchors.centerIn: parent; size: 180 }
        }
    }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation

LoadingPopUp {
    anchors.fill: parent
    z: Theme.layerBusy

    mAnimator: screen
    animationTime: 0

    Animator {
        id: screen
        anchors.fill: parent
        active: false

        Blocker { anchors.fill: parent }
        Rectangle { anchors.fill: parent; color: Theme.scrim }
        ImageWidget { anchors.centerIn: parent; width: 180; height: 180; sprite: "qrc:/art/spinner.svg" }
    }
}

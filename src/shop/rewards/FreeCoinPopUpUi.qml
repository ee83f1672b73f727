import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

FreeCoinPopUp {
    // The main menu switches these off outside Iran.
    readonly property alias instagramEntry: instagram
    readonly property alias telegramEntry: telegram

    anchors.fill: parent

    mAnimator: frame

    PageFrame {
        id: frame

        Node { id: instagram }
        Node { id: telegram }
    }
}

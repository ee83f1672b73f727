import QtQuick
import Tessaron.Foundation
import Tessaron.Home

SplashPage {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

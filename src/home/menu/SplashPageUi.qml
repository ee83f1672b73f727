import QtQuick
import Tessaron.Foundation

SplashPage {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

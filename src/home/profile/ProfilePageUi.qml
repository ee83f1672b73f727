import QtQuick
import Tessaron.Foundation
import Tessaron.Home

ProfilePage {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

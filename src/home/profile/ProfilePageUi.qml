import QtQuick
import Tessaron.Foundation

ProfilePage {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

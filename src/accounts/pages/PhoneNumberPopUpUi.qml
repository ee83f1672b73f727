import QtQuick
import Tessaron.Foundation

PhoneNumberPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

import QtQuick
import Tessaron.Foundation

WebViewPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

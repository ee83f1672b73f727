import QtQuick
import Tessaron.Foundation
import Tessaron.Shop

WebViewPopUp {
    anchors.fill: parent

    mAnimator: frame

    PageFrame { id: frame }
}

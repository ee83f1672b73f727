import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Shop

// The page lies over the sheet, from 100 units below the top to the middle of the screen.
WebViewPopUp {
    anchors.fill: parent
    z: Theme.layerWeb

    mAnimator: frame
    mRetryBtn: retry
    mCloseBtn: close

    WebViewManager {}

    PageFrame {
        id: frame
        skyline: true

        ImageWidget {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: 360
            height: 40
            sprite: "qrc:/art/ornament.svg"
        }

        Rectangle {
            id: sheet
            y: 95
            width: parent.width
            height: parent.height / 2 - 90
            color: Theme.ivory
            border { width: 5; color: Theme.saffron }
        }

        RightToLeftRow {
            anchors { horizontalCenter: parent.horizontalCenter; top: sheet.bottom; topMargin: Theme.gapLarge }

            GameButton { id: retry; width: 460; tone: "blue"; key: "TITLE_WEB_RELOAD"; icon: "qrc:/art/glyphs/retry.svg" }
            GameButton { id: close; width: 460; tone: "red"; key: "TITLE_WEB_CLOSE"; icon: "qrc:/art/glyphs/cross.svg" }
        }
    }
}

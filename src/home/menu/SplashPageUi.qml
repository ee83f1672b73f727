import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home

SplashPage {
    anchors.fill: parent

    mAnimator: frame
    mHintTxt: hint
    mNumberTxt: bar.label
    mSliderImg: bar.fill

    PageFrame {
        id: frame
        skyline: true

        Rays { anchors.centerIn: logo; size: 1200; opacity: 0.55 }

        ImageWidget {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.28 - height / 2
            width: 800
            height: 700
            sprite: "qrc:/art/logo.svg"
        }

        Heading {
            anchors { horizontalCenter: parent.horizontalCenter; top: logo.bottom; topMargin: -20 }
            key: "TITILE_UI_GAME_NAME"
            fontSize: 150
            color: Theme.saffron
            outlineWidth: 10
            shadow: 10
        }

        Panel {
            id: card
            anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top; bottomMargin: Theme.gapLarge }
            width: 920
            height: 230
            tone: "well"

            Icon {
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                size: 110
                sprite: "qrc:/icons/light-bulb.svg"
            }

            Paragraph {
                id: hint
                anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.gapLarge; rightMargin: 160 }
                key: "MESSAGE_SPLASH_WELCOME"
                fontSize: 40
            }
        }

        ProgressBar {
            id: bar
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 400 }
            width: card.width
            height: 76
            tone: "gold"
            text: "0%"
        }
    }
}

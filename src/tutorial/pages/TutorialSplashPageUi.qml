import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Tutorial

TutorialSplashPage {
    anchors.fill: parent

    mAnimator: frame
    sliderTxt: bar.label
    sliderAmount: bar.fill
    duration: 1

    PageFrame {
        id: frame
        skyline: true
        active: false

        Rays { anchors.centerIn: logo; size: 1200; opacity: 0.55 }

        ImageWidget {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.26 - height / 2
            width: 760
            height: 660
            sprite: "qrc:/art/logo.svg"
        }

        Heading {
            id: name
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
                size: 120
                sprite: "qrc:/icons/waving-hand.svg"
            }

            Paragraph {
                anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.gapLarge; rightMargin: 170 }
                key: "MESSAGE_TUTORIAL_PAGE_WELCOME"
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

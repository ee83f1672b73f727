import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Match

CoolWordPopUp {
    anchors.fill: parent

    mAnimator: frame
    canvasGroup: praise
    topBorderImg: upper
    downBorderImg: lower
    backgroundBg: plate
    shineImg: shine
    mainTxt: word
    stars: sparks
    secondScaleDown: 0.85

    component Good: CoolWordArtConfig {
        type: "Good"
        bannerSpr: "qrc:/art/plates/bar-green.svg"
        backSpr: "qrc:/art/buttons/green.svg"
        sfx: "PraiseGood"
    }

    component VeryGood: CoolWordArtConfig {
        type: "VeryGood"
        bannerSpr: "qrc:/art/plates/bar-turquoise.svg"
        backSpr: "qrc:/art/buttons/turquoise.svg"
        sfx: "PraiseVeryGood"
    }

    component Excellent: CoolWordArtConfig {
        type: "Excellent"
        bannerSpr: "qrc:/art/plates/bar-violet.svg"
        backSpr: "qrc:/art/buttons/violet.svg"
        sfx: "PraiseExcellent"
    }

    component Exceptional: CoolWordArtConfig {
        type: "Exceptional"
        bannerSpr: "qrc:/art/plates/bar-gold.svg"
        backSpr: "qrc:/art/buttons/saffron.svg"
        sfx: "PraiseExceptional"
    }

    coolWordDesigns: [
        Good { wordKey: "TITLE_PRAISE_GOOD" },
        Good { wordKey: "TITLE_PRAISE_WELL_DONE" },
        VeryGood { wordKey: "TITLE_PRAISE_VERY_GOOD" },
        VeryGood { wordKey: "TITLE_PRAISE_BRAVO" },
        Excellent { wordKey: "TITLE_PRAISE_EXCELLENT" },
        Exceptional { wordKey: "TITLE_PRAISE_EXCEPTIONAL" }
    ]

    Animator {
        id: frame
        anchors.fill: parent
        active: false

        // Over the lower half of the board, clear of the message that names the word.
        Node {
            id: praise
            anchors { centerIn: parent; verticalCenterOffset: 260 }
            width: parent.width + 60
            height: 336

            Icon { id: shine; anchors.centerIn: parent; size: 640; sprite: "qrc:/art/rays.svg" }

            ImageWidget {
                id: upper
                width: praise.width
                height: 24
                slice: 29

                Rectangle { y: upper.height; width: upper.width; height: praise.height / 2 - upper.height; color: Theme.scrim }
            }

            ImageWidget {
                id: lower
                y: praise.height - height
                width: praise.width
                height: 24
                slice: 29

                Rectangle { y: -height; width: lower.width; height: praise.height / 2 - lower.height; color: Theme.scrim }
            }

            ImageWidget {
                id: plate
                anchors.centerIn: parent
                width: 700
                height: 220
                slice: 52

                Icon { x: -60; y: 40; size: 130; rotation: -14; sprite: "qrc:/art/star.svg" }
                Icon { x: plate.width - 70; y: 40; size: 130; rotation: 14; sprite: "qrc:/art/star.svg" }
                Heading { id: word; anchors { fill: parent; margins: 70; topMargin: 0; bottomMargin: 16 } fontSize: 112 }
            }

            Sparkles { id: sparks; anchors.fill: plate; active: false; burst: 12; sprites: ["qrc:/art/particles/star.svg"] }
        }
    }
}

import QtQuick
import Tessaron.Tutorial

// The script: what the guide says at each step, one bubble per accepted word or pop-up.
TutorialSteps {
    id: script

    readonly property url guide: "qrc:/avatars/AVATAR_12.svg"

    step01: [
        StepsController { localizationKey: "TUTORIAL_STEP1_FORCE"; speaker: script.guide; animateTxt: true },
        StepsController { localizationKey: "TUTORIAL_STEP1_OWN_WORD"; speaker: script.guide },
        StepsController { localizationKey: "TUTORIAL_STEP1_KEEP_GOING"; speaker: script.guide },
        StepsController { localizationKey: "TUTORIAL_STEP1_ALMOST"; speaker: script.guide }
    ]
    step02: [
        StepsController {
            localizationKey: "TUTORIAL_STEP2_START"; btnLocalizationKey: "TUTORIAL_BUTTON_START"
            speaker: script.guide; type: StepsController.BigPopUp; msgSize: 40
        },
        StepsController { localizationKey: "TUTORIAL_STEP2_GOLDEN"; speaker: script.guide },
        StepsController { localizationKey: "TUTORIAL_STEP2_ALMOST"; speaker: script.guide }
    ]
    step03: [
        StepsController { localizationKey: "TUTORIAL_STEP3_TURNS"; btnLocalizationKey: "TUTORIAL_BUTTON_GOT_IT"; speaker: script.guide },
        StepsController { localizationKey: "TUTORIAL_STEP3_TIMER"; btnLocalizationKey: "TUTORIAL_BUTTON_START"; speaker: script.guide }
    ]
    step04: [
        StepsController { localizationKey: "TUTORIAL_STEP4_START"; speaker: script.guide }
    ]

    claimRivalTile: StepsController {
        localizationKey: "TUTORIAL_CLAIM"; btnLocalizationKey: "TUTORIAL_BUTTON_CONTINUE"
        speaker: script.guide; videoClip: "qrc:/qt/qml/Tessaron/Tutorial/ClaimClip.qml"
    }
    step4Gif: StepsController {
        localizationKey: "TUTORIAL_DEFEND"; btnLocalizationKey: "TUTORIAL_BUTTON_CONTINUE"
        speaker: script.guide; videoClip: "qrc:/qt/qml/Tessaron/Tutorial/DefendClip.qml"
    }
    loseTurn: StepsController { localizationKey: "TUTORIAL_LOSE_TURN"; speaker: script.guide }
    hint: StepsController { localizationKey: "TUTORIAL_FORCE_HINT"; speaker: script.guide; animateTxt: true }
}

import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Home
import Tessaron.Match
import Tessaron.Shop
import Tessaron.Tutorial

// The tutorial scene's screens, bubbles and dialogs.
Node {
    id: scene

    readonly property alias hub: manager
    readonly property alias board: hud.field

    anchors.fill: parent

    Background {}

    TutorialUIManager {
        id: manager

        uiSetting: UISettingsUi {}
        pageLayer: scene
        popUp: PopUpControllerUi { parent: scene }
        gameMessagePopUp: GameMessagePopUpUi { parent: scene }
        webViewPopUp: WebViewPopUpUi { parent: scene }
        forceUpdatePopUp: Component { ForceUpdatePopUpUi {} }

        hudPage: hud
        splashPage: TutorialSplashPageUi { parent: scene }
        networkConnectionPopUp: Component { TutorialNetworkConnectionPopUpUi {} }
        loadingPopUp: Component { TutorialLoadingPopUpUi {} }
        matchMakingTutorial: Component { MatchMakingTutorialUi {} }
        tutorialMainMenu: Component { TutorialMainMenuUi {} }
        tutorialEndGamePopUp: Component { TutorialEndGamePopUpUi {} }
        mResultPopUp: Component { TutorialResultPopUpUi {} }
        mNamePopUp: Component { TutorialNamePopUpUi {} }
        dynamicHintClass: hud.floatingWord

        commonPopUpHandler: Component { TutorialPopUpHandlerUi {} }
        popUpGifHandler: Component { TutorialPopUpHandlerUi { video: true } }
        popUpTimeOutHandler: Component { TutorialPopUpHandlerUi { authoredY: height * 0.56 } }
        popUpHintHandler: Component { TutorialPopUpHandlerUi { authoredY: height * 0.5 } }
        step3PopUpHandler: Component { TutorialPopUpHandlerUi { authoredY: height * 0.58 } }
        step3_01PopUpHandler: Component { TutorialPopUpHandlerUi { authoredY: height * 0.58 } }

        blockGo: block
        blockImg: blockShade
        boardBlockGo: boardShade
        hideObj: [hud.frame]
        mBaseAnim: hud.fallenCastle
        mBaseImg: hud.fallenCastle.image
        boardItemSetting: BoardItemSettingUi {}
        mForceHintBtn: hud.forceHint
        mHintBtn: hud.serverHint
        myShine: hud.ownShine
        rivalShine: hud.rivalShine
        connectionTxt: hud.reconnecting
    }

    TutorialHudUi { id: hud }

    // Between the tiles at the back and those brought forward: the dark overlay over the board, and the page that
    // keeps taps from all but the tiles in front.
    ImageWidget {
        id: boardShade
        parent: hud.field.overlay
        anchors.centerIn: parent
        width: hud.field.width
        height: hud.field.height
        active: false
        sprite: "qrc:/art/board/plate.svg"
        color: "#00050B26"
    }

    Button {
        id: block
        parent: hud.field.overlay
        anchors.centerIn: parent
        width: 1400
        height: 3000
        active: false

        ImageWidget { id: blockShade; anchors.fill: parent; sprite: "qrc:/art/plates/pill.svg"; slice: 63; color: "#00050B26" }
    }

    ParticleManagerUi {}
    EffectManagerUi {}
}

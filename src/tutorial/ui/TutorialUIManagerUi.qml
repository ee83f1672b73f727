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

        hudPage: Component { TutorialHudUi {} }
        splashPage: TutorialSplashPageUi { parent: scene }
        networkConnectionPopUp: Component { TutorialNetworkConnectionPopUpUi {} }
        loadingPopUp: Component { TutorialLoadingPopUpUi {} }
        matchMakingTutorial: Component { MatchMakingTutorialUi {} }
        tutorialMainMenu: Component { TutorialMainMenuUi {} }
        tutorialEndGamePopUp: Component { TutorialEndGamePopUpUi {} }
        mResultPopUp: Component { TutorialResultPopUpUi {} }
        mNamePopUp: Component { TutorialNamePopUpUi {} }

        commonPopUpHandler: Component { TutorialPopUpHandlerUi {} }
        popUpGifHandler: Component { TutorialPopUpHandlerUi { video: true } }
        popUpTimeOutHandler: Component { TutorialPopUpHandlerUi { authoredY: height * 0.56 } }
        popUpHintHandler: Component { TutorialPopUpHandlerUi { authoredY: height * 0.5 } }
        step3PopUpHandler: Component { TutorialPopUpHandlerUi { authoredY: height * 0.58 } }
        step3_01PopUpHandler: Component { TutorialPopUpHandlerUi { authoredY: height * 0.58 } }

        boardItemSetting: BoardItemSettingUi {}
    }

    ParticleManagerUi {}
    EffectManagerUi {}
}

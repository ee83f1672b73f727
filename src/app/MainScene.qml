import QtQuick
import Tessaron.Platform
import Tessaron.Foundation
import Tessaron.Accounts
import Tessaron.App
import Tessaron.Challenges
import Tessaron.Home
import Tessaron.Match
import Tessaron.Shop
import Tessaron.Social

SceneBase {
    Initializer {}

    UIManager {
        uiSetting: UISettingsUi {}
        pageLayer: pages
        inGameTutorial: mainMenu.hints
        mainMenuPage: mainMenu

        popUp: PopUpControllerUi { parent: pages }
        gameMessagePopUp: GameMessagePopUpUi { parent: pages }
        mLoadingPopUp: LoadingPopUpUi { parent: pages }

        warningPopUp: Component { WarningPopUpUi {} }
        renamePopUp: Component { RenamePopUpUi {} }
        phoneNumberPopUp: Component { PhoneNumberPopUpUi {} }
        codePopUp: Component { CodePopUpUi {} }
        createOrRestoreUserPopUp: Component { CreateOrRestoreUserPopUpUi {} }

        splashPage: SplashPageUi { parent: pages }
        mSettingPopUp: SettingPopUpUi { id: settings; parent: pages }
        mInfoPopUp: HintPopUpUi { id: info; parent: pages }
        avatarsPopUp: Component { AvatarsPopUpUi {} }
        gameRulesPopUp: Component { GameRulesPopUpUi {} }
        vpnPopUp: Component { VPNPopUpUi {} }
        networkConnectionPopUp: Component { NetworkConnectionPopUpUi {} }
        achievmentsPopUp: Component { AchievementsPopUpUi {} }
        achievmentsProgressPopUp: Component { AchievmentsProgressPopUpUi {} }
        achievmentRecievedAnimate: Component { AchievmentRecievedAnimateUi {} }
        newsPopUp: Component { NewsPopUpUi {} }
        rateUsPopUp: Component { RateUsPopUpUi {} }
        dialogueController: Component { DialogueControllerUi {} }
        forceUpdatePopUp: Component { ForceUpdatePopUpUi {} }

        hudPage: Component { HudPageUi {} }
        historyPopUp: Component { HistoryPopUpUi {} }
        resultPopUp: Component { ResultPopUpUi {} }
        matchMakingPopUp: Component { MatchMakingPopUpUi {} }
        videoPopUp: Component { VideoPopUpUi {} }
        turnIndicatorController: Component { TurnIndicatorControllerUi {} }
        coolWordPopUp: Component { CoolWordPopUpUi {} }

        leaguePage: LeaguePageUi { parent: pages }
        friendlyMatchMakingPopUp: Component { FriendlyMatchMakingPopUpUi {} }
        friendlyRequestPopUp: Component { FriendlyRequestPopUpUi {} }
        friendlyMatchRequestPopUp: Component { FriendlyMatchRequestPopUpUi {} }
        gameHistoryPopUp: Component { GameHistoryPopUpUi {} }
        endSeasonPopUp: Component { EndSeasonPopUpUi {} }

        freeCoinPopUp: FreeCoinPopUpUi { id: freeCoins; parent: pages }
        dailyRewardPopUp: Component { DailyRewardPopUpUi {} }
        levelUpPopUp: Component { LevelUpPopUpUi {} }
        buyItemPopUp: Component { BuyItemPopUpUi {} }
        energyPopUp: EnergyPopUpUi { parent: pages }
        webViewPopUp: WebViewPopUpUi { parent: pages }

        challengeGiveUpPopup: Component { ChallengeGiveUpPopupUi {} }
        challengeInfoPopUp: Component { ChallengeInfoPopUpUi {} }
    }

    GameManager {}
    InAppPurchaseService {}

    // Seen before the first page, and behind pop-ups that replace the menu.
    Background { active: !mainMenu.mAnimator.active || mainMenu.mAnimator.opacity < 1 }

    Node {
        id: pages
        anchors.fill: parent

        MainMenuPageUi {
            id: mainMenu
            instagram: freeCoins.instagramEntry
            telegram: freeCoins.telegramEntry
            settingEntries: settings.iranEntries // qmllint disable type
            gameRulesAparat: info.videoEntry
        }

        ParticleManagerUi {}
        EffectManagerUi {}
    }
}

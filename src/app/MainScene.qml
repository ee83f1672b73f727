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
        inGameTutorial: mainMenu.hints
        mainMenuPage: mainMenu

        popUp: PopUpControllerUi { parent: pages }
        gameMessagePopUp: GameMessagePopUpUi { parent: pages }
        mLoadingPopUp: LoadingPopUpUi { parent: pages }

        warningPopUp: WarningPopUpUi { parent: pages }
        renamePopUp: RenamePopUpUi { parent: pages }
        phoneNumberPopUp: PhoneNumberPopUpUi { parent: pages }
        codePopUp: CodePopUpUi { parent: pages }
        createOrRestoreUserPopUp: CreateOrRestoreUserPopUpUi { parent: pages }

        splashPage: SplashPageUi { parent: pages }
        mSettingPopUp: SettingPopUpUi { id: settings; parent: pages }
        mInfoPopUp: HintPopUpUi { id: info; parent: pages }
        avatarsPopUp: AvatarsPopUpUi { parent: pages }
        gameRulesPopUp: GameRulesPopUpUi { parent: pages }
        vpnPopUp: VPNPopUpUi { parent: pages }
        networkConnectionPopUp: NetworkConnectionPopUpUi { parent: pages }
        achievmentsPopUp: AchievementsPopUpUi { parent: pages }
        achievmentsProgressPopUp: AchievmentsProgressPopUpUi { parent: pages }
        achievmentRecievedAnimate: AchievmentRecievedAnimateUi { parent: pages }
        newsPopUp: NewsPopUpUi { parent: pages }
        rateUsPopUp: RateUsPopUpUi { parent: pages }
        dialogueController: DialogueControllerUi { parent: pages }
        forceUpdatePopUp: ForceUpdatePopUpUi { parent: pages }

        hudPage: HudPageUi { parent: pages }
        historyPopUp: HistoryPopUpUi { parent: pages }
        resultPopUp: ResultPopUpUi { parent: pages }
        matchMakingPopUp: MatchMakingPopUpUi { parent: pages }
        videoPopUp: VideoPopUpUi { parent: pages }
        turnIndicatorController: TurnIndicatorControllerUi { parent: pages }
        coolWordPopUp: CoolWordPopUpUi { parent: pages }

        leaguePage: LeaguePageUi { parent: pages }
        friendlyMatchMakingPopUp: FriendlyMatchMakingPopUpUi { parent: pages }
        friendlyRequestPopUp: FriendlyRequestPopUpUi { parent: pages }
        friendlyMatchRequestPopUp: FriendlyMatchRequestPopUpUi { parent: pages }
        gameHistoryPopUp: GameHistoryPopUpUi { parent: pages }
        endSeasonPopUp: EndSeasonPopUpUi { parent: pages }

        freeCoinPopUp: FreeCoinPopUpUi { id: freeCoins; parent: pages }
        dailyRewardPopUp: DailyRewardPopUpUi { parent: pages }
        levelUpPopUp: LevelUpPopUpUi { parent: pages }
        buyItemPopUp: BuyItemPopUpUi { parent: pages }
        energyPopUp: EnergyPopUpUi { parent: pages }
        webViewPopUp: WebViewPopUpUi { parent: pages }

        challengeGiveUpPopup: ChallengeGiveUpPopupUi { parent: pages }
        challengeInfoPopUp: ChallengeInfoPopUpUi { parent: pages }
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

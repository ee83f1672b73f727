/*
 * Gives the main scene's hub a slot for nearly every page, so that the scene can hand over either
 * a finished page or a template of it. QML sets each slot's required property, and the generated
 * setter passes the object on with the address of the hub's `pageLayer`. The layer is read through
 * that address only when a page is built, so it may be set after the pages. C++ code reaches a
 * page through the member's arrow, which builds it on first use, while `IsShowing` and `IfBuilt`
 * leave an unbuilt page alone.
 */
#pragma once

#include "foundation/ui/LoadingPopUp.h"
#include "foundation/ui/SceneHub.h"

namespace UI::PopUps::Achievement {
// This one lives in the global `UI` namespace, so its entry below starts with `::`; a plain `UI::`
// there means `Tessaron::UI`.
class DialogueController;
}

namespace Tessaron::UI {

// Bare declarations are enough, since PageRef needs the complete type only in the member functions
// that a caller uses. This keeps the headers of the pages out of every file that includes the hub.
class AchievementsPopUp;
class AchievmentRecievedAnimate;
class AchievmentsProgressPopUp;
class AvatarsPopUp;
class BuyItemPopUp;
class ChallengeGiveUpPopup;
class ChallengeInfoPopUp;
class CodePopUp;
class CoolWordPopUp;
class CreateOrRestoreUserPopUp;
class DailyRewardPopUp;
class EndSeasonPopUp;
class EnergyPopUp;
class FreeCoinPopUp;
class FriendlyMatchMakingPopUp;
class FriendlyMatchRequestPopUp;
class FriendlyRequestPopUp;
class GameHistoryPopUp;
class GameRulesPopUp;
class HintPopUp;
class HistoryPopUp;
class HudPage;
class LeaguePage;
class LevelUpPopUp;
class MainMenuPage;
// While it shows, ApplyBack returns at once and the stack keeps its actions.
class MatchMakingPopUp;
class NetworkConnectionPopUp;
class NewsPopUp;
class PhoneNumberPopUp;
class RateUsPopUp;
class RenamePopUp;
// BackManager ignores the back key while this one shows.
class ResultPopUp;
class SettingPopUp;
class SplashPage;
class TurnIndicatorController;
class VPNPopUp;
class VideoPopUp;
class WarningPopUp;

/// Every page and pop-up of the main scene: the part of UIManager that the scene wires.
class MainPages : public Tessaron::UI::SceneHub {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Held by direct reference and not in a slot, hence the include of its header above.
    SCENE_REF(Tessaron::UI::LoadingPopUp, mLoadingPopUp)
    SCENE_PAGE(UI::HudPage, HudPage, hudPage)
    SCENE_PAGE(UI::MainMenuPage, mainMenuPage, mainMenuPage)
    SCENE_PAGE(UI::SplashPage, SplashPage, splashPage)
    SCENE_PAGE(UI::LeaguePage, LeaguePage, leaguePage)
    SCENE_PAGE(UI::HistoryPopUp, HistoryPopUp, historyPopUp)
    SCENE_PAGE(UI::WarningPopUp, WarningPopUp, warningPopUp)
    SCENE_PAGE(UI::ResultPopUp, ResultPopUp, resultPopUp)
    SCENE_PAGE(UI::MatchMakingPopUp, matchMakingPopUp, matchMakingPopUp)
    SCENE_PAGE(UI::VideoPopUp, videoPopUp, videoPopUp)
    SCENE_PAGE(UI::FriendlyMatchMakingPopUp, FriendlyMatchMakingPopUp, friendlyMatchMakingPopUp)
    SCENE_PAGE(UI::SettingPopUp, mSettingPopUp, mSettingPopUp)
    SCENE_PAGE(UI::HintPopUp, mInfoPopUp, mInfoPopUp)
    SCENE_PAGE(UI::AvatarsPopUp, AvatarsPopUp, avatarsPopUp)
    SCENE_PAGE(UI::GameRulesPopUp, GameRulesPopUp, gameRulesPopUp)
    SCENE_PAGE(UI::RenamePopUp, RenamePopUp, renamePopUp)
    SCENE_PAGE(UI::PhoneNumberPopUp, PhoneNumberPopUp, phoneNumberPopUp)
    SCENE_PAGE(UI::CodePopUp, CodePopUp, codePopUp)
    SCENE_PAGE(UI::CreateOrRestoreUserPopUp, createOrRestoreUserPopUp, createOrRestoreUserPopUp)
    SCENE_PAGE(UI::VPNPopUp, VPNPopUp, vpnPopUp)
    SCENE_PAGE(UI::FreeCoinPopUp, FreeCoinPopUp, freeCoinPopUp)
    SCENE_PAGE(UI::DailyRewardPopUp, DailyRewardPopUp, dailyRewardPopUp)
    SCENE_PAGE(UI::NetworkConnectionPopUp, NetworkConnectionPopUp, networkConnectionPopUp)
    SCENE_PAGE(UI::AchievementsPopUp, AchievmentsPopUp, achievmentsPopUp)
    SCENE_PAGE(UI::AchievmentsProgressPopUp, AchievmentsProgressPopUp, achievmentsProgressPopUp)
    SCENE_PAGE(UI::AchievmentRecievedAnimate, AchievmentRecievedAnimate, achievmentRecievedAnimate)
    SCENE_PAGE(UI::NewsPopUp, NewsPopUp, newsPopUp)
    SCENE_PAGE(UI::FriendlyRequestPopUp, FriendlyRequestPopUp, friendlyRequestPopUp)
    SCENE_PAGE(UI::FriendlyMatchRequestPopUp, FriendlyMatchRequestPopUp, friendlyMatchRequestPopUp)
    SCENE_PAGE(UI::GameHistoryPopUp, GameHistoryPopUp, gameHistoryPopUp)
    SCENE_PAGE(UI::RateUsPopUp, RateUsPopUp, rateUsPopUp)
    SCENE_PAGE(UI::LevelUpPopUp, LevelUpPopUp, levelUpPopUp)
    SCENE_PAGE(UI::BuyItemPopUp, BuyItemPopUp, buyItemPopUp)
    SCENE_PAGE(UI::EndSeasonPopUp, EndSeasonPopUp, endSeasonPopUp)
    SCENE_PAGE(UI::TurnIndicatorController, TurnIndicatorController, turnIndicatorController)
    SCENE_PAGE(UI::EnergyPopUp, EnergyPopUp, energyPopUp)
    SCENE_PAGE(UI::CoolWordPopUp, CoolWordPopUp, coolWordPopUp)
    SCENE_PAGE(UI::ChallengeGiveUpPopup, ChallengeGiveUpPopup, challengeGiveUpPopup)
    SCENE_PAGE(UI::ChallengeInfoPopUp, ChallengeInfoPopUp, challengeInfoPopUp)
    SCENE_PAGE(::UI::PopUps::Achievement::DialogueController, DialogueController, dialogueController)
};

} // namespace Tessaron::UI

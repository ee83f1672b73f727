/*
 * Runs the opponent search page: two cards, a bar that empties while a rival is awaited, and a
 * practice rival put in once one is announced. The search starts by itself when the opening
 * animation ends, whereas the rival's arrival is reported by a call from outside. A flag cleared
 * at each opening keeps a late animation end from starting the search anew. The delayed tips and
 * the countdown are held in members, so that closing can stop them before they touch a hidden
 * page.
 */
#include "tutorial/pages/MatchMakingTutorial.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/text/Localize.h"
#include "match/OptionalConfig.h"
#include "platform/animation/Animate.h"
#include "platform/core/Random.h"
#include "server/config/SplashKeys.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/ui/OwnAvatar.h"
#include "tutorial/ui/TutorialUIManager.h"

namespace Tessaron::Tutorial {

using Service::Profile::ProfileService;

namespace {

constexpr double TipsDelay = 1;
constexpr double GrowSeconds = 0.5;
constexpr double CardsResetDelay = 1;
/// The countdown outlasts the server's deadline by a whole number of seconds in this range.
constexpr int LeastExtraSeconds = 3;
constexpr int MostExtraSeconds = 7;

// Any step other than step03 counts as the second server game, so the tip, the rival's name and
// the event label all fall to the second variant.
bool IsFirstServerGame() {
    return TutorialManager::Instance()->CurrentStep() == Steps::step03;
}

void ShowEmbers(bool on) {
    ParticleManager::Instance()->RedMatchMakingEffect(on);
    ParticleManager::Instance()->BlueMatchMakingEffect(on);
}

int OpponentDeadline() {
    using namespace Server::SplashKeys;
    return OptionalConfig([](const GameConfigs& configs) {
        return configs
            .GetConfigs(Configs::PROPERTY_FAST_AI_OPPONENT_CONFIG,
                        GameConfigKeys::FastAIOpponentConfig::createFakeUserDeadline)
            .toInt();
    });
}

} // namespace

void MatchMakingTutorial::OnCreated() {
    onEndShow = Guard([this] { StartSearch(); });
}

void MatchMakingTutorial::Show() {
    // Hide leaves a reset of the cards due one second later. If the page reopens within that
    // second, the reset would wipe what has been filled in since.
    _cardsReset.Stop();
    leftPlayer->ResetData();
    rightPlayer->ResetData();
    // StartSearch returns early while this is set, so a rival left over from the first game would
    // block the second search.
    SetRivalFound(false);
    TutorialPageManager::Show();
    TutorialUIManager::Instance()->HideHud();
    dividerGo->SetLocalScale(0);
    mTipsTxt->SetLocalScale(0);
    timerGo->SetLocalScale(0);
    PlaySFX(SFX::matchMakingFirst);
    mTipsTxt->SetText(Localize(IsFirstServerGame() ? mFirstOnlineGameMsg : mSecondOnlineGameMsg));
    AnalyticsManager::Instance()->SendEvent("Visit_Scenes", {{"To_Scene", "TutorialMatchMakingPopUp"}});
    AnalyticsManager::Instance()->SendEvent("PVP_Random_Game",
                                            {{"Description", IsFirstServerGame() ? "Step03" : "Step04"}});
    _tipsIn = ActionScheduler::Instance()->CallAction(Guard([this] {
                                                          mTipsTxt->SetLocalScale(1);
                                                          _grow = Animate::Scale(timerGo, 1, GrowSeconds);
                                                          Animate::Scale(dividerGo, 1, GrowSeconds);
                                                      }),
                                                      TipsDelay, false);
    rightPlayer->SetAvatar(Tutorial::OwnAvatar(mySpr));
}

void MatchMakingTutorial::StartSearch() {
    // The opening animation may end after the page was closed or the rival found; a search begun
    // then would bring back embers and music that have already been stopped.
    if (!show || RivalFound())
        return;
    const auto* profile = ProfileService::Instance();
    rightPlayer->SetInfo(profile->GetDisplayName(), TextOf(profile->GetUserLevel()), TextOf(profile->GetCups()),
                         Tutorial::OwnAvatar(mySpr));
    leftPlayer->StartSearching();
    ShowEmbers(true);
    AudioManager::Instance()->PlayMusic(Music::matchMakingSearch);
    timerImg->SetFillAmount(1);
    // The + 1 lets the upper end be drawn too: with a deadline of 10 the bar takes 13 to 17
    // seconds to empty. The bar only shows time passing, as nothing here happens when it runs out.
    const int seconds = OpponentDeadline() + Random::Range(LeastExtraSeconds, MostExtraSeconds + 1);
    Tweener = Animate::Fill(timerImg, 0, seconds).SetEase(Ease::Linear);
}

void MatchMakingTutorial::Found() {
    Tweener.Kill();
    SetRivalFound(true);
    ParticleManager::Instance()->MatchFounded();
    AudioManager::Instance()->StopMusic();
    PlaySFX(SFX::matchMakingReady);
    ShowEmbers(false);
    leftPlayer->Found();
    leftPlayer->SetInfo(Localize(IsFirstServerGame() ? "TITLE_TUTORIAL_FIRST_RIVAL" : "TITLE_TUTORIAL_SECOND_RIVAL"),
                        "1", "0", rivalSpr);
    AnalyticsManager::Instance()->SendEvent("PVP_Game_Start");
}

void MatchMakingTutorial::Hide() {
    if (!show)
        return;
    TutorialPageManager::Hide();
    // If the page closes within its first second, the tips and the timer would otherwise still
    // come in.
    _tipsIn.Stop();
    Tweener.Kill();
    dividerGo->SetLocalScale(0);
    mTipsTxt->SetLocalScale(0);
    timerGo->SetLocalScale(0);
    ShowEmbers(false);
    PlaySFX(SFX::matchMakingSecond);
    _cardsReset = ActionScheduler::Instance()->CallAction(Guard([this] {
                                                              leftPlayer->ResetData();
                                                              rightPlayer->ResetData();
                                                          }),
                                                          CardsResetDelay, false);
    AnalyticsManager::Instance()->SendEvent("Matching_Scene_Shown");
}

} // namespace Tessaron::Tutorial

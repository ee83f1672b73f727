/*
 * Finds an opponent for a random match and hands over to the game. Show resets the page, and the
 * end of its animation triggers BeginSearch, which runs a countdown ring and polls the server for
 * the board. Once the board names a rival, the profile is fetched, the rival is presented and
 * StartMatch queues the game; an expired countdown or a failed lookup ends in GiveUp. mGameId,
 * mGameStart and canStartGame decide whether a search still counts. The tasks run in _search,
 * which Hide closes.
 */
#include "match/matchmaking/MatchMakingPopUp.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/ActionScheduler.h"
#include "foundation/core/Wait.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/log/Log.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/menu/MainMenuPage.h"
#include "match/GameManager.h"
#include "match/OptionalConfig.h"
#include "platform/animation/Animate.h"
#include "platform/core/Random.h"
#include "server/config/ConfigManager.h"
#include "server/config/SplashKeys.h"
#include "server/legacy/FetchedRun.h"
#include "server/legacy/ServerManager.h"

namespace Tessaron::UI {

using Server::Analytics;
using Service::Profile::ProfileService;

namespace {

constexpr auto MatchingFailed = "Matching Failed";
constexpr double GrowSeconds = 0.5;
constexpr double DividerFoldSeconds = 0.2;
constexpr double CardsResetDelay = 1;
/// How long the two players face each other before the match starts.
constexpr int PresentationSeconds = 3;
/// The countdown outlasts the server's deadline by a whole number of seconds in this range.
constexpr int LeastExtraSeconds = 5;
constexpr int MostExtraSeconds = 7;

/// The seconds after which the server seats an opponent of its own.
int OpponentDeadline() {
    using namespace Server::SplashKeys;
    return OptionalConfig([](const GameConfigs& configs) {
        const auto key = GameConfigKeys::FastAIOpponentConfig::createFakeUserDeadline;
        return configs.GetConfigs(Configs::PROPERTY_FAST_AI_OPPONENT_CONFIG, key).toInt();
    });
}

std::vector<QString> Tips() {
    std::vector<QString> tips;
    for (const auto& hint : Server::ConfigManager::Instance()->SplashHints) {
        if (hint.type == Config::Model::SplashHintData::MatchMakingType)
            tips.push_back(hint.text);
    }
    return tips;
}

void ShowEmbers(bool on) {
    ParticleManager::Instance()->BlueMatchMakingEffect(on);
    ParticleManager::Instance()->RedMatchMakingEffect(on);
}

QString AvatarOf(const QString& avatarName) {
    return AvatarsRefrence::Instance()->GetAvatars(avatarName);
}

} // namespace

void MatchMakingPopUp::OnCreated() {
    PageManager::OnCreated();
    OnShowAnimationEnd.Add(this, [this] { BeginSearch(); });
}

void MatchMakingPopUp::Show() {
    // Completes a hide still in progress, so that the IsShowing test below does not mistake the
    // closing page for an open one.
    FinishHiding();
    if (IsShowing())
        return;
    PageManager::Show();
    // The last search may have ended less than a second ago.
    _cardsReset.Stop();
    ResetCards();
    SetRivalFound(false);
    // Scaled to nothing until BeginSearch brings them in.
    dividerGo->SetLocalScale(0);
    timerGo->SetLocalScale(0);
    mTipTxt->SetLocalScale(0);

    PlaySFX(SFX::matchMakingFirst);
    GameManager::Instance()->ResetData();
    ShowEmbers(true);
    AnalyticsManager::Instance()->SendEvent(Analytics::PVPRandomGame);
    mRightPlayer->SetAvatar(AvatarOf(ProfileService::Instance()->GetAvatarName()));
}

void MatchMakingPopUp::Hide() {
    if (!IsShowing() || IsHiding())
        return;
    PageManager::Hide();
    _search.EndScope();
    Tweener.Kill();
    ShowEmbers(false);
    PlaySFX(SFX::matchMakingSecond);
    Animate::Scale(timerGo, 0, GrowSeconds);
    Animate::Scale(dividerGo, QVector3D(0, 1, 1), DividerFoldSeconds);
    // The cards stay filled for a second while the page closes; Show stops this pending reset, or
    // it would wipe the cards of a new search.
    _cardsReset = ActionScheduler::Instance()->CallAction([this] { ResetCards(); }, CardsResetDelay, false);
    mGameId = 0;
    mGameStart = 0;
    BackManager::Instance()->RemoveAllBacks();
}

void MatchMakingPopUp::ResetCards() {
    mLeftPlayer->ResetData();
    mRightPlayer->ResetData();
}

void MatchMakingPopUp::BeginSearch() {
    // The page may have been hidden before its show animation ended.
    if (!IsShowing() || IsHiding())
        return;
    AudioManager::Instance()->PlayMusic(Music::matchMakingSearch);
    mTipTxt->SetLocalScale(1);
    Animate::Scale(timerGo, 1, GrowSeconds);
    Animate::Scale(dividerGo, 1, GrowSeconds);
    StartTimer();

    const auto* profile = ProfileService::Instance();
    mRightPlayer->SetInfo(profile->GetDisplayName(), TextOf(profile->GetUserLevel()), TextOf(profile->GetTotalCups()),
                          AvatarOf(profile->GetAvatarName()));
    mLeftPlayer->StartSearch();
    _search.Run(TipsAction());
}

void MatchMakingPopUp::StartTimer() {
    // A deadline of 10 gives a waitTime of 13, and a ring of 18, 19 or 20 seconds before GiveUp.
    waitTime = OpponentDeadline() + PresentationSeconds;
    timerImg->SetFillAmount(1);
    Tweener = Animate::Fill(timerImg, 0, waitTime + Random::Range(LeastExtraSeconds, MostExtraSeconds + 1));
    Tweener.SetEase(Ease::Linear).OnComplete([this] { GiveUp(); });
    _search.Run(CheckPlayersCount());
}

// Asked when a board arrives and again before the start, since GiveUp may have cleared
// canStartGame or the ids may no longer match.
bool MatchMakingPopUp::IsSearchCurrent() const {
    return canStartGame && mGameId == mGameStart;
}

Task<> MatchMakingPopUp::CheckPlayersCount() {
    // An id of 0 means that there is no game to ask about yet, so nothing is fetched until it
    // changes.
    co_await WaitWhile([this] { return mGameId == 0; });
    Server::ServerManager::Instance()->CommandFetchBoard(
        mGameId, false, _search.Guard([this](const Json& reply) { OnBoardFetched(reply); }));
}

Task<> MatchMakingPopUp::CheckPlayerAgain() {
    co_await Wait::OneSecond();
    co_await CheckPlayersCount();
}

void MatchMakingPopUp::OnBoardFetched(const Json& reply) {
    // Returning here also ends the polling; while the page stays open, the countdown keeps running
    // and leads to GiveUp.
    if (!IsSearchCurrent())
        return;
    const std::optional<Json> board = Server::FetchedRun(reply);
    // A missing board becomes an empty run. Its RivalOf must answer 0, because board is
    // dereferenced below once a rival id is found.
    const auto run = board ? FromJson<GameCore::GameRunDto>(*board) : GameCore::GameRunDto();
    // A seat whose player the server has not named yet is no rival to look up.
    const int rivalId = run.RivalOf(ProfileService::Instance()->UserId());
    if (rivalId == 0) {
        _search.Run(CheckPlayerAgain());
        return;
    }

    GameManager::Instance()->SetGameDto(*board);
    Tweener.Kill();
    // This replacement has no completion handler: from here on an empty ring no longer calls
    // GiveUp, and only a failed lookup does.
    Tweener = Animate::Fill(timerImg, 0, waitTime).SetEase(Ease::Linear);
    _search.Run(GetRivalInfo(rivalId));
}

Task<> MatchMakingPopUp::GetRivalInfo(int userId) {
    try {
        const auto rival = co_await ProfileService::Instance()->GetUserInfo(TextOf(userId));
        PresentRival(userId, Required(rival, "rival"));
    } catch (const Error& error) {
        Log::Warning("The rival could not be looked up: {Reason}", error);
        GiveUp();
        // Without this return the task would go on to the delay and StartMatch after giving up.
        co_return;
    }
    co_await RealDelay(PresentationSeconds);
    StartMatch();
}

void MatchMakingPopUp::PresentRival(int userId, const Server::UserInfoDataModel& rival) {
    ParticleManager::Instance()->MatchFounded();
    AudioManager::Instance()->StopMusic();
    PlaySFX(SFX::matchMakingReady);
    ShowEmbers(false);
    Tweener.Kill();
    SetRivalFound(true);

    const int level = ProfileService::Instance()->GetUserLevel(rival.xp);
    // The flying avatars must be gone before the card is filled, as SetInfo leaves a search
    // running.
    mLeftPlayer->Found();
    mLeftPlayer->SetInfo(rival.display_name, TextOf(level), TextOf(rival.totalCups), AvatarOf(rival.avatarName));
    GameManager::Instance()->SetPlayerData(
        {.PName = rival.display_name, .PLevel = level, .avatarName = rival.avatarName, .PCupCount = rival.totalCups});
    GameManager::Instance()->SetRivalUserId(userId);
    AnalyticsManager::Instance()->SendEvent(Analytics::PVPGameStart);
}

void MatchMakingPopUp::StartMatch() {
    if (!IsSearchCurrent())
        return;
    Hide();
    GameManager::Instance()->QueueStartGame();
}

void MatchMakingPopUp::GiveUp() {
    Log::Error(MatchingFailed);
    // The event has to go out before Hide, which sets mGameId to 0.
    AnalyticsManager::Instance()->SendEvent(MatchingFailed, {{"Game ID", TextOf(mGameId)}});
    canStartGame = false;
    Hide();
    AudioManager::Instance()->PlayMusic(Music::menu);
    UIManager::Instance()->mainMenuPage->ShowHomePage();
}

Task<> MatchMakingPopUp::TipsAction() {
    const std::vector<QString> tips = Tips();
    // With no tips the task ends at once, so Pick never gets an empty list; with the default (2,
    // 5) a tip stays 2, 3 or 4 seconds.
    while (!tips.empty()) {
        mTipTxt->SetText(Random::Pick(tips));
        co_await Delay(Random::Range(mChangeTipsDuration.x(), mChangeTipsDuration.y()));
    }
}

} // namespace Tessaron::UI

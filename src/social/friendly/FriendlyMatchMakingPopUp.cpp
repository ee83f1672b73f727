/*
 * Runs the wait between two friends and turns it into a match. SetFriend opens the page for the
 * host, once the invitation is accepted, and for the guest, right after accepting. FetchBoard then
 * starts a single routine, `_meeting`, which reads the board, presents the rival and queues the
 * game. Meanwhile a countdown runs in `Tweener`; when it ends, or the player cancels, CancelMatch
 * tells the server and leaves. Hide stops both the routine and the countdown, so neither outlives
 * the page.
 */
#include "social/friendly/FriendlyMatchMakingPopUp.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/effects/ParticleManager.h"
#include "foundation/log/LogFailure.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "home/menu/MainMenuPage.h"
#include "home/news/NewsController.h"
#include "match/GameManager.h"
#include "platform/animation/Animate.h"
#include "platform/core/Checked.h"
#include "server/ServerUtilities.h"
#include "server/legacy/FetchedRun.h"
#include "server/legacy/ReplyTo.h"

namespace Tessaron::UI {

using Server::Analytics;
using Server::ServerManager;
using Service::Profile::ProfileService;

namespace {

// The countdown image empties in this time, and its end cancels the match.
constexpr double WaitSeconds = 85;
constexpr double GrowSeconds = 0.5;
constexpr double DividerFoldSeconds = 0.2;
constexpr double PresentationSeconds = 1;
// Ten reads have nine pauses of one second between them, so a missing key holds the player for
// about 9 seconds plus the time of the requests.
constexpr int KeyAttempts = 10;
constexpr double KeyRetrySeconds = 1;

void Fill(MatchMakingCard& card, const QString& name, int xp, int cups, const QString& avatarName) {
    card.SetInfo(name, TextOf(ProfileService::Instance()->GetUserLevel(xp)), TextOf(cups),
                 AvatarsRefrence::Instance()->GetAvatars(avatarName));
}

void ShowEmbers(bool on) {
    ParticleManager::Instance()->BlueMatchMakingEffect(on);
    ParticleManager::Instance()->RedMatchMakingEffect(on);
}

// Gives none both for a board that cannot be parsed and for one with fewer than two players; only
// the first leaves a line in the log.
std::optional<GameCore::GameRunDto> RunOfTwoPlayersIn(const Json& board) {
    try {
        auto run = FromJson<GameCore::GameRunDto>(board);
        if (run.players.size() >= 2)
            return run;
    } catch (const JsonError& error) {
        Log::Warning("The board could not be read: {Reason}", error);
    }
    return std::nullopt;
}

} // namespace

void FriendlyMatchMakingPopUp::OnCreated() {
    PageManager::OnCreated();
    Bind(mCancellBtn, [this] { CancelMatch(); });
    OnShowAnimationEnd.Add(this, [this] { OnShown(); });
}

void FriendlyMatchMakingPopUp::SetFriend(const QString& name, int xp, int cups, const QString& avatarName,
                                         const QString& friendId) {
    // Show comes first because it resets both cards, which would wipe the friend's details if they
    // were filled in before it.
    Show(true);
    mFriendId = friendId;
    Fill(*mLeftPlayer, name, xp, cups, avatarName);
}

void FriendlyMatchMakingPopUp::Show(bool withCancelButton) {
    FinishHiding();
    PageManager::Show();
    // Only remembered here; OnShown applies it to the button when the opening animation ends.
    activeCancelBtn = withCancelButton;
    SetAccepted(false);
    mLeftPlayer->ResetData();
    mRightPlayer->ResetData();
    // The divider and the timer start at nothing so that OnShown can grow them to full size.
    dividerGo->SetLocalScale(0);
    timerGo->SetLocalScale(0);
    PlaySFX(SFX::matchMakingFirst);
    GameManager::Instance()->ResetData();
    ShowEmbers(true);
    BackManager::Instance()->AddBack([this] { CancelMatch(); });

    // A countdown left from an earlier wait must not run on, or its end would cancel this one.
    Tweener.Kill();
    timerImg->SetFillAmount(1);
    Tweener = Animate::Fill(timerImg, 0, WaitSeconds).SetEase(Ease::Linear).OnComplete([this] { CancelMatch(); });
}

void FriendlyMatchMakingPopUp::OnShown() {
    // The end of the animation may be reported when the page is already closing, and nothing
    // should grow or play again then.
    if (!IsShowing() || IsHiding())
        return;
    // The board can arrive before the animation ends; the search is over by then, so its music is
    // not started.
    if (!Accepted())
        AudioManager::Instance()->PlayMusic(Music::matchMakingSearch);
    Animate::Scale(timerGo, 1, GrowSeconds);
    Animate::Scale(dividerGo, 1, GrowSeconds);
    const auto* me = ProfileService::Instance();
    Fill(*mRightPlayer, me->GetDisplayName(), me->GetXp(), me->GetCups(), me->GetAvatarName());
    mCancellBtn->SetActive(activeCancelBtn);
}

// Serves both ways out, the cancelled wait and the start of the match, so it does not touch the
// menu or tell the server; Leave and CancelMatch do that.
void FriendlyMatchMakingPopUp::Hide() {
    PageManager::Hide();
    _meeting.Stop();
    Tweener.Kill();
    ShowEmbers(false);
    Animate::Scale(timerGo, 0, GrowSeconds);
    // Only the x scale goes to zero, so the divider folds sideways instead of shrinking to a
    // point.
    Animate::Scale(dividerGo, QVector3D(0, 1, 1), DividerFoldSeconds);
    PlaySFX(SFX::matchMakingSecond);
    mCancellBtn->SetActive(false);
    BackManager::Instance()->RemoveAllBacks();
}

// The page closes without waiting for the server's answer, which only takes the busy overlay away.
void FriendlyMatchMakingPopUp::CancelMatch() {
    ServerManager::Instance()->CommandCancelFriendlyMatch(
        mFriendId, Guard([](const Json&) { UIManager::Instance()->HideBusyOverlay(); }));
    Leave();
}

void FriendlyMatchMakingPopUp::Leave() {
    Controller::NewsController::Instance()->FinishShowing();
    AudioManager::Instance()->PlayMusic(Music::menu);
    Hide();
    // The menu was put away when the board came.
    if (Accepted()) {
        UIManager::Instance()->mainMenuPage->FinishHiding();
        UIManager::Instance()->mainMenuPage->ShowHomePage();
    }
}

void FriendlyMatchMakingPopUp::ExpectAnswerFrom(const Server::FriendDataModel& guest) {
    _invited = guest;
    // An early acceptance of the previous invitation must not count for this one.
    _acceptedFirst = false;
}

bool FriendlyMatchMakingPopUp::EndExpecting() {
    _invited.reset();
    // Reads the flag and clears it in one step, so a second call gives false.
    return std::exchange(_acceptedFirst, false);
}

bool FriendlyMatchMakingPopUp::OnInvitationAccepted(int gameId) {
    if (gameId == 0)
        return false;
    // The acceptance shows that the invitation went out, whatever its own answer will say.
    if (!IsShowing() && _invited && !_acceptedFirst) {
        // Set once per invitation. If the player then leaves the page and the same acceptance is
        // heard again, the page stays closed and the method returns false.
        _acceptedFirst = true;
        SetFriend(_invited->display_name, _invited->xp, _invited->cups, _invited->avatarName, TextOf(_invited->id));
    }
    if (!IsShowing())
        return false;
    FetchBoard(gameId);
    return true;
}

void FriendlyMatchMakingPopUp::FetchBoard(int gameId) {
    // A repeated call while the board is being read changes nothing, so two routines cannot both
    // start the match.
    if (gameId != 0 && !IsHiding() && !_meeting.IsRunning())
        _meeting = Run(LogFailure(MeetRival(gameId)));
}

// Ends in three ways: with a run that has both a key and a rival, with none when there is no
// reply, or with none after a message and CancelMatch, when the board is unusable or the attempts
// run out.
Task<std::optional<GameCore::GameRunDto>> FriendlyMatchMakingPopUp::ReadBoard(int gameId) {
    for (int attempt = 1;; ++attempt) {
        const auto reply = co_await Server::ReplyTo(&ServerManager::CommandFetchBoard, gameId, false);
        if (!reply)
            co_return std::nullopt;
        const std::optional<Json> board = Server::FetchedRun(*reply);
        auto run = board ? RunOfTwoPlayersIn(*board) : std::nullopt;
        if (!run)
            break;
        // The guest holds the run that came with the acceptance, key and all, which the board need not repeat.
        if (const GameCore::GameRunDto& held = GameManager::Instance()->CurrentGameRunDto; held.id == gameId)
            run = held.UpdatedBy(*board);
        // A rival id of 0 means that the board does not name the other player yet, which is worth
        // another attempt just like an empty key.
        if (!run->encryption_key.isEmpty() && run->RivalOf(ProfileService::Instance()->UserId()) != 0)
            co_return run;
        // The host learns the key from the board alone, and a board need not name it, nor the rival, every time.
        if (attempt == KeyAttempts)
            break;
        co_await RealDelay(KeyRetrySeconds);
    }
    UIManager::Instance()->NotApplicable();
    CancelMatch();
    co_return std::nullopt;
}

Task<> FriendlyMatchMakingPopUp::MeetRival(int gameId) {
    const auto run = co_await ReadBoard(gameId);
    if (!run)
        co_return;

    // From here on Leave also has to bring back the menu, which the next line hides.
    SetAccepted(true);
    UIManager::Instance()->mainMenuPage->Hide();
    ParticleManager::Instance()->MatchFounded();
    // Without this, a board read at second 84 would be cancelled at second 85, while the rival is
    // still being presented.
    Tweener.Kill();
    GameManager::Instance()->SetGameData(*run, GameType::Friendly);
    co_await PresentRival(gameId, run->RivalOf(ProfileService::Instance()->UserId()));

    co_await RealDelay(PresentationSeconds);
    Hide();
    GameManager::Instance()->QueueStartGame();
}

Task<> FriendlyMatchMakingPopUp::PresentRival(int gameId, int userId) {
    const auto record = co_await ProfileService::Instance()->GetUserInfo(TextOf(userId));
    UIManager::Instance()->HideBusyOverlay();
    const auto& rival = Required(record, "rival");
    // SetFriend filled this card from the data at hand; the freshly fetched record replaces it.
    Fill(*mLeftPlayer, rival.display_name, rival.xp, rival.totalCups, rival.avatarName);
    AnalyticsManager::Instance()->SendEvent(Analytics::FriendlyGameStartSend, IntroduceRival(gameId, userId, rival));
    AudioManager::Instance()->StopMusic();
    PlaySFX(SFX::matchMakingReady);
}

// Static, because the guest's request page calls it too, before this page opens. The level is
// worked out from the rival's xp once and goes both to the match and, under "Xp", to the analytics
// event.
TextMap FriendlyMatchMakingPopUp::IntroduceRival(int gameId, int userId, const Server::UserInfoDataModel& rival) {
    const int level = ProfileService::Instance()->GetUserLevel(rival.xp);
    GameManager::Instance()->SetRivalUserId(userId);
    GameManager::Instance()->SetPlayerData(
        {.PName = rival.display_name, .PLevel = level, .avatarName = rival.avatarName, .PCupCount = rival.totalCups});
    const QString rivalCommonParameter = ServerUtilities::DictionaryToJson(
        {{"Xp", TextOf(level)}, {"Avatar", rival.avatarName}, {"display_name", rival.display_name}});
    return {{Analytics::GameId, TextOf(gameId)}, {Analytics::OpponentCommonParameters, rivalCommonParameter}};
}

} // namespace Tessaron::UI

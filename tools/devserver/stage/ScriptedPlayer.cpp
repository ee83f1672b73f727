/*
 * Plays a human's part by calling the server's objects directly, without a client. Game steps go
 * through Send, which finds the running match anew each time, so the same player can go on to
 * further matches. Social steps call Friends and Invitations with this player as the one who acts.
 * Refusals from either side end in RequireSuccess, which throws.
 */
#include "devserver/stage/ScriptedPlayer.h"

#include "devserver/Topics.h"
#include "devserver/stage/Stage.h"

namespace DevServer {
namespace {

// A template because matches answer with Verdict and the social calls with ErrorCode. In both, the
// value zero counts as success.
template <typename Code>
void RequireSuccess(Code code) {
    if (code != Code{})
        throw std::logic_error("the scripted player was refused with code " + std::to_string(static_cast<int>(code)));
}

} // namespace

void ScriptedPlayer::Queue(bool ready) {
    if (!_topics->matches.Queue(_topics->world.Get(_userId)))
        RequireSuccess(ErrorCode::GameLocked);
    if (ready)
        Say(MessageType::Ready);
}

void ScriptedPlayer::StartTurn() {
    // Starts the timer once a turn, so Select followed by Play sends a single StartTimer.
    if (!Stage(*_topics).MatchOf(_userId).timerStartedAt)
        Say(MessageType::StartTimer);
}

void ScriptedPlayer::Select(const std::vector<int>& cells) {
    StartTurn();
    Send(MessageType::MoveProgress, cells);
}

void ScriptedPlayer::Play(const std::vector<int>& cells) {
    StartTurn();
    Send(MessageType::MoveConfirm, cells);
}

void ScriptedPlayer::PlayBestWord() {
    Play(Stage(*_topics).BestWord(_userId));
}

void ScriptedPlayer::PlayWeakWord() {
    Play(Stage(*_topics).WeakWord(_userId));
}

void ScriptedPlayer::Say(MessageType type, const QString& content) {
    Send(type, {}, content);
}

void ScriptedPlayer::Send(MessageType type, const std::vector<int>& cells, const QString& content) {
    Match* match = _topics->matches.RunningOf(_userId);
    // Without a running match the step fails as NotApplicable.
    RequireSuccess(match ? match->Say(_userId, type, cells, content) : Verdict::NotApplicable);
}

void ScriptedPlayer::RequestFriendship(int userId) {
    RequireSuccess(_topics->social.friends.Request(_topics->world.Get(_userId), _topics->world.Get(userId)));
}

void ScriptedPlayer::AcceptFriendship(int userId) {
    RequireSuccess(_topics->social.friends.Accept(_topics->world.Get(_userId), _topics->world.Get(userId)));
}

void ScriptedPlayer::RejectFriendship(int userId) {
    RequireSuccess(_topics->social.friends.Reject(_topics->world.Get(_userId), _topics->world.Get(userId)));
}

void ScriptedPlayer::Invite(int friendId) {
    RequireSuccess(_topics->social.invitations.Invite(_topics->world.Get(_userId), _topics->world.Get(friendId)));
}

void ScriptedPlayer::CancelInvitation(int friendId) {
    // Cancel answers None even when there is nothing to cancel, so this step does not throw then.
    RequireSuccess(_topics->social.invitations.Cancel(_topics->world.Get(_userId), _topics->world.Get(friendId)));
}

void ScriptedPlayer::AcceptInvitation(int friendId) {
    // Here this player is the guest and the friend is the host. A null match carries no code, so
    // Expired stands in for it.
    if (!_topics->social.invitations.Accept(_topics->world.Get(_userId), _topics->world.Get(friendId)))
        RequireSuccess(ErrorCode::Expired);
    Say(MessageType::Ready);
}

} // namespace DevServer

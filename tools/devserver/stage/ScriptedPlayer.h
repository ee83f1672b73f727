#pragma once

#include "devserver/match/run/Message.h"

namespace DevServer {

struct Topics;

/// A human player whom a test moves step by step. Its messages reach the match's topic like anybody's.
/// A step that the server refuses throws.
class ScriptedPlayer {
public:
    ScriptedPlayer(Topics& topics, int userId) : _topics(&topics), _userId(userId) {}

    int Id() const { return _userId; }

    /// Looks for a random match. Of two players who queue before the practice opponent joins, the first is red.
    /// Without `ready`, the match is called off unless `Say(MessageType::Ready)` follows.
    void Queue(bool ready = true);

    // On its turn, each of these first starts the turn's timer.

    void StartTurn();
    /// Shows a selection to the rival.
    void Select(const std::vector<int>& cells);
    void Play(const std::vector<int>& cells);
    void PlayBestWord();
    void PlayWeakWord();

    /// Any other message: `GetHint`, `ResetTime`, `Shield`, `FastExit`, or `SendEmoji` and `SendChat` with a code.
    void Say(MessageType type, const QString& content = {});

    void RequestFriendship(int userId);
    void AcceptFriendship(int userId);
    void RejectFriendship(int userId);
    void Invite(int friendId);
    void CancelInvitation(int friendId);
    /// Also says that it is ready. As the host it must `Say(MessageType::Ready)` once the guest has accepted.
    void AcceptInvitation(int friendId);

private:
    void Send(MessageType type, const std::vector<int>& cells, const QString& content = {});

    Topics* _topics;
    int _userId;
};

} // namespace DevServer

#pragma once

#include "devserver/match/BoardShape.h"
#include "devserver/match/Skill.h"
#include "devserver/match/rules/Cells.h"
#include "devserver/match/run/Run.h"
#include "devserver/stage/ScriptedPlayer.h"

#include <QStringList>

namespace DevServer {

/// A match as it stands, for a test to compare with what the client shows.
struct MatchView : Run {
    Side ownSide = Side::Red;
    bool ownTurn = false;
    int moveIndex = 0;
    /// One text per cell in `CellOrder`, as in `clientState`.
    QStringList board = {};
    /// Every word that was sent, accepted or not.
    QStringList words = {};

    const Seat& Own() const { return seats.at(static_cast<std::size_t>(ownSide)); }
    const Seat& Opponent() const { return seats.at(static_cast<std::size_t>(Rival(ownSide))); }
};

/// Lets a test arrange and inspect matches and the other players. Cells are server numbers in the order to tap them.
/// Whatever names a player's match means the newest one, and throws when there is none.
class Stage {
public:
    explicit Stage(Topics& topics) : _topics(topics) {}

    bool HasMatch(int userId) const;
    /// The matches that the server holds whole rather than in its archive.
    std::size_t HeldMatches() const;
    MatchView MatchOf(int userId) const;

    /// The best everyday word, which wins if any does. Playing it on every turn beats a `Passive` opponent.
    std::vector<int> BestWord(int userId) const;
    /// Empty when no everyday word wins at once.
    std::vector<int> WinningWord(int userId) const;
    /// A valid word that gains as little as possible.
    std::vector<int> WeakWord(int userId) const;
    /// Two letters that the server refuses.
    std::vector<int> WrongWord(int userId) const;
    QString Spell(int userId, const std::vector<int>& cells) const;
    /// The best word on a board that the client plays by itself; `owned` are the cells won so far.
    static std::vector<int> TutorialWord(int boardIndex, const std::vector<int>& owned);

    /// Holds for every match from the opponent's next word on, in the tutorial too.
    void SetOpponentSkill(Skill skill);
    /// Holds for every board fetched from now on.
    void SetBoardShape(BoardShape shape);
    /// A second human without a client. `Server::PlayerIds` lists it too.
    ScriptedPlayer AddPlayer(const QString& name = "حریف");
    /// The made-up players, who accept friend requests and invitations by themselves.
    std::vector<int> InhabitantIds() const;
    /// Without a request and without events.
    void MakeFriends(int userId, int otherId);
    bool AreFriends(int userId, int otherId) const;
    void EndSeason();

    /// What was wrong with each socket frame that no correct client sends. A test should fail on any.
    QStringList SocketFaults() const;

private:
    Topics& _topics;
};

} // namespace DevServer

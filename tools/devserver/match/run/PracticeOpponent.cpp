/*
 * Plays a turn in timed steps, one call of `Act` for each. A new move index starts afresh, and
 * `_dueAt` counts from the turn's beginning on the match's clock, so a pause holds the player up
 * too. `Act` speaks for whoever is on turn, so `Tick` belongs only in the turns of the seat it
 * plays.
 */
#include "devserver/match/run/PracticeOpponent.h"

#include "devserver/core/Time.h"
#include "devserver/match/rules/Strategy.h"

namespace DevServer {
namespace {

constexpr qint64 ReactionTime = 300;
constexpr qint64 ShortestThought = 2 * Second;
constexpr qint64 LongestThought = 3500;
// With the shortest thought, a four-letter word starts its timer at 300 ms, shows letters from
// 2300 to 3950 and is confirmed at 4500.
constexpr qint64 LetterTime = 550;

} // namespace

void PracticeOpponent::Tick(Match& match, Skill skill, std::mt19937& random) {
    if (_moveIndex != match.Rules().MoveIndex()) {
        _moveIndex = match.Rules().MoveIndex();
        _dueAt = ReactionTime;
        _word.clear();
        _shown.clear();
    }
    // After a late tick the overdue steps follow at once, until the move index changes.
    while (_moveIndex == match.Rules().MoveIndex() && match.PhaseAge() >= _dueAt)
        _dueAt += Act(match, skill, random);
}

qint64 PracticeOpponent::Act(Match& match, Skill skill, std::mt19937& random) {
    const int userId = match.OnTurn().userId;
    if (!match.State().timerStartedAt) {
        match.Say(userId, MessageType::StartTimer);
        return std::uniform_int_distribution(ShortestThought, LongestThought)(random);
    }
    if (_word.empty()) {
        const std::optional<Move> move = ChooseMove(match.Rules(), skill, random);
        // Without a move it looks again every 3.5 s while the turn lasts.
        if (!move)
            return LongestThought;
        _word = move->cells;
    }
    if (_shown.size() < _word.size()) {
        _shown.push_back(_word[_shown.size()]);
        match.Say(userId, MessageType::MoveProgress, _shown);
    } else {
        match.Say(userId, MessageType::MoveConfirm, _word);
    }
    return LetterTime;
}

} // namespace DevServer

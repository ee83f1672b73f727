#pragma once

#include "platform/core/JsonRecord.h"

namespace Tessaron::Manager {

enum class FinishType { Na, Normal, UserExit, TimeOutFor3Time, OpponentNotMatched, AppExit, NotStarted };

} // namespace Tessaron::Manager

namespace Tessaron::GameCore {

/// One player of a run.
struct PlayerData {
    QString avatarName;
    int userId = 0;
    int timeoutCount = 0;
    bool turn = false;
    int hintCount = 0;
    int resetTimeCount = 0;
    int shieldCount = 0;
    bool ready = false;
    QString display_name;
    bool won = false;
    QString side;
    JSON_FIELDS(avatarName, userId, timeoutCount, turn, hintCount, resetTimeCount, shieldCount, ready, display_name,
                won, side)

    /// 0 for the red player, 1 for the other.
    int SideIndex() const { return side.compare("red", Qt::CaseInsensitive) == 0 ? 0 : 1; }
};

/// A match as the server reports it. The server owns every rule, so the client only ever replaces its copy.
struct GameRunDto {
    /// 0 when there is no run.
    int id = 0;
    /// One text per cell in model order: "0" empty, "1" red, "2" the other side, else a letter.
    std::vector<QString> clientState;
    /// Milliseconds of the current turn.
    int timespent = 0;
    bool friendly = false;
    std::vector<PlayerData> players;
    Manager::FinishType finishType = Manager::FinishType::Na;
    qint64 end_timestamp = 0;
    /// 0 until the server has started the turn's timer.
    qint64 start_timestamp = 0;
    /// Empty unless the last word was refused.
    QString incorrect_word;
    /// The server cell numbers of this turn's hint.
    std::vector<int> hint;
    QString encryption_key;
    QString last_word;
    int move_index = 0;
    JSON_FIELDS(id, clientState, timespent, friendly, players, finishType, end_timestamp, start_timestamp,
                incorrect_word, hint, encryption_key, last_word, move_index)

    /// Refuses a match key the socket could not use, so that the match is not started on it.
    void CheckRead() const;

    /// This run brought up to date by a fresher one of the same match that may name only some fields, such as a
    /// board fetched over HTTP: what it leaves out keeps its value here, player by player.
    GameRunDto UpdatedBy(const Json& fresh) const;
    /// A run of the same match that leaves the match key out still plays under it.
    void KeepKeyOf(const GameRunDto& held);

    bool IsEmpty() const { return players.empty(); }
    bool IsFinished() const { return end_timestamp > 0; }
    /// The id of the rival of this player: the second listed when this one is listed first, else the first. 0 while
    /// fewer than two are listed or the server has not named that player yet.
    int RivalOf(int userId) const;
    /// Null when the run does not list that player.
    const PlayerData* FindPlayer(int userId) const;
    // These raise an Error when there is no such player. An index is a side index.
    const PlayerData& GetPlayerByUserId(int userId) const;
    int GetUserIndex(int userId) const;
    int GetWhoIsTurn() const;
    /// How many cells the red side (1) or the other side (2) holds.
    int GetNumberOfTile(int side) const;
};

} // namespace Tessaron::GameCore

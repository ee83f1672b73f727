#pragma once

#include "devserver/stage/Stage.h"
#include "support/game/GameTest.h"

namespace Tessaron {
class GameManager;
}
namespace Tessaron::UI {
class HudPage;
class ResultPopUp;
} // namespace Tessaron::UI

/// The real game, with the taps that play a match. Each wait ends the test when what it waits for never comes.
///
///     LaunchToMenu();
///     StartMatch();
///     WinMatch();
///     LeaveResult();
class MatchGameTest : public GameTest {
protected:
    using Cells = std::vector<int>;

    static Tessaron::GameManager& Game();
    static Tessaron::UI::HudPage& Hud();
    static Tessaron::UI::ResultPopUp& Result();
    DevServer::Stage& Backstage();
    /// The player's newest match as the server has it.
    DevServer::MatchView ServerMatch();

    /// Leaves a fetched board with no more than a real server must name there: its players, by id.
    static void KeepOnlyPlayerIds(Json& board);
    /// Lists the other player of a fetched board as one the server has not named yet: with this id (0 or null), or
    /// without one.
    static void NameNoRival(Json& board, int me, const std::optional<Json>& id);
    /// Fails when a player was looked up with id 0, or the rival never was.
    void ExpectLookedUpOnly(int rivalId);

    /// Taps the home tab's start button and waits for the matchmaking page.
    static void StartSearch();
    /// From the home tab to the first turn, as red against the practice opponent.
    static void StartMatch();
    /// The same on either side, against a rival whom the test moves.
    DevServer::ScriptedPlayer StartMatchAs(DevServer::Side side);
    /// Waits for the first turn of a match that was started in any other way.
    static void AwaitMatch();

    /// Waits until the player's timer runs and the board takes taps; false when the match ends instead.
    static bool AwaitMyTurn();
    static void TapCells(const Cells& cells);
    /// Taps the cells and the send key, and waits for the verdict.
    static void PlayWord(const Cells& cells);

    // Each plays on to the result page. A rival whom the test moves is passed in.
    void WinMatch(DevServer::ScriptedPlayer* rival = nullptr);
    void LoseMatch(DevServer::ScriptedPlayer* rival = nullptr);
    static void GiveUpMatch();

    static void AwaitResult();
    /// Taps the result page's button and waits until the page has gone.
    static void LeaveResult();

    static void AwaitThat(const QString& what, const std::function<bool()>& condition,
                          double patience = DefaultPatience);

private:
    void PlayToEnd(bool toWin, DevServer::ScriptedPlayer* rival);
};

#pragma once

#include "match/records/GameRunDto.h"
#include "match/records/HudPlayerData.h"
#include "match/states/AbstractState.h"
#include "server/GameType.h"
#include "server/config/ConfigRecords.h"

namespace Tessaron::Manager {

/// The timed sequence from the end of a match to its result page. The server has booked the rewards already; the
/// amounts here are only what the page shows.
class AbstractFinishedGameState : public AbstractState {
public:
    struct Rewards {
        int cups = 0;
        int coins = 0;
        int xp = 0;
    };

    explicit AbstractFinishedGameState(GameManager* controller);

    void Enter() override;

protected:
    /// The match as it ended. One that ends out of sight may see the next one prepared while its sequence runs.
    struct Match {
        GameCore::GameRunDto run;
        Tessaron::GameType type;
        Config::Model::GameConfigData settings;
        int rivalUserId;
        UI::HudPlayerData rival;
    };

    virtual void WinEffects() {}
    virtual void LoseEffects() {}
    virtual void WinParticle() {}
    virtual void LoseParticle() {}
    /// Puts the rewards on the result page.
    virtual Task<> EndGameType(Rewards rewards) = 0;

    bool HasWon() const;
    /// Waits for the server, but not so long that a dead line holds the player on a finished board.
    static Task<> WaitBriefly(std::function<bool()> isDone);

    const Match match;

private:
    Task<> EndGame();
    static void CloseOpenPages();
    void FillPlayers() const;
    Rewards EarnedRewards() const;
    void SendEndAnalytics() const;
    Task<> ExitFromHud();
};

} // namespace Tessaron::Manager

#pragma once

#include "match/commands/Command.h"

namespace Tessaron::Manager::Commands {

/// Tells the server that the player's time has run out.
class TimeoutCommand : public Command {
public:
    using Command::Command;

    bool Execute() override;
    void CheckFetchedDataIsRelevantResponse(const GameCore::GameData& snapshot) override;
    void OnResponse(const GameCore::GameData& message) override;
    bool AskedByPlayer() const override { return false; }

private:
    Task<> SendAfterPause() const;
};

} // namespace Tessaron::Manager::Commands

#pragma once

#include "match/commands/Command.h"

namespace Tessaron::Manager::Commands {

/// Buys a fresh start of the turn's timer.
class ResetTimeCommand : public Command {
public:
    using Command::Command;

    bool Execute() override;
    void CheckFetchedDataIsRelevantResponse(const GameCore::GameData& snapshot) override;
    void OnResponse(const GameCore::GameData& message) override;
};

} // namespace Tessaron::Manager::Commands

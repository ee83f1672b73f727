#pragma once

#include "match/commands/Command.h"

namespace Tessaron::Manager::Commands {

/// Buys the cells in front of the own castle.
class ShieldCommand : public Command {
public:
    using Command::Command;

    static constexpr auto FirstTimeUsedKey = "ShieldFirstTimeUsed";

    /// Whether a shield has ever been confirmed on this device. The first one needs no coins.
    static bool FirstTimeUsed();

    bool Execute() override;
    void CheckFetchedDataIsRelevantResponse(const GameCore::GameData& snapshot) override;
    void OnResponse(const GameCore::GameData& message) override;
};

} // namespace Tessaron::Manager::Commands

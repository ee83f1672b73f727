/*
 * Sends the selected cells as a move, and takes as its answer a snapshot with a later move or a
 * newly refused word.
 */
#pragma once

#include "match/commands/Command.h"

namespace Tessaron::Manager::Commands {

/// Submits the selected word.
class MoveConfirmCommand : public Command {
public:
    using Command::Command;

    bool Execute() override;
    void CheckFetchedDataIsRelevantResponse(const GameCore::GameData& snapshot) override;
    void OnResponse(const GameCore::GameData& message) override;
};

} // namespace Tessaron::Manager::Commands

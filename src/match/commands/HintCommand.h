#pragma once

#include "match/commands/Command.h"

namespace Tessaron::Manager::Commands {

/// Buys a hint and taps its word out on the board. A second hint in one turn shows the same word again, for free.
class HintCommand : public Command {
public:
    using Command::Command;

    bool Execute() override;
    void CheckFetchedDataIsRelevantResponse(const GameCore::GameData& snapshot) override;
    void OnResponse(const GameCore::GameData& message) override;
    void Abandon() override;

private:
    void Show(const std::vector<int>& cells);
    Task<> TapOut(std::vector<int> cells);

    bool _showing = false;
};

} // namespace Tessaron::Manager::Commands

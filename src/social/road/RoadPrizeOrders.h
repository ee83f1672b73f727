#pragma once

#include "platform/core/Task.h"

/// The store orders that hand the road's cosmetic prizes over. A claimed prize stays on the device, under its user,
/// until the store has answered its order, so that neither a lost answer nor the end of the app loses it.
namespace Tessaron::UI::RoadPrizeOrders {

/// The order's "errorCode". Any other code counts as handed over too.
enum class Answer { Added = 0, Failed = 1, NeedsCoins = 101, NotApplicable = 103, AlreadyOwned = 111 };

/// Before the claim is sent, since the server may book it and its answer still be lost.
void Keep(const QString& title);
/// None when no answer came, and the prize is kept; otherwise it is forgotten, and unlocked when it is the player's.
Task<std::optional<Answer>> Place(QString title);
bool IsOwned(Answer answer);
void ShowReward(const QString& title);
/// Places the player's kept prizes, and shows one that arrived once the menu is up.
Task<> DeliverKept();

} // namespace Tessaron::UI::RoadPrizeOrders

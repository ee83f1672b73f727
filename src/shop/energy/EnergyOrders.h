#pragma once

#include "platform/core/Task.h"
#include "shop/store/ProductData.h"

/// The orders of the energy shop. Each kind keeps the reference of its order in the preferences, under the package's
/// title, from the first attempt until the store has judged it, so that a lost answer never books one twice.
namespace Tessaron::UI::EnergyOrders {

using Server::Model::ProductData;

/// Whether an order of this kind waits for its answer.
bool IsKept(const QString& title);

/// Places the package's order under the kept reference, or a new one when none is kept, and asks once more when the
/// answer is lost. The reference is freed once the store has judged the order: booked, a duplicate of one it has
/// booked, or refused. Its failures reach the caller, a NoAnswerException when the store may have it.
Task<> Place(ProductData package);

/// Places again each order whose reference is kept, and reads the energy and the balance when one was booked. Those
/// still unanswered are placed again each time the line answers. True when none is left unanswered.
Task<bool> SettleKept();

} // namespace Tessaron::UI::EnergyOrders

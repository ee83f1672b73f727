#pragma once

#include "platform/core/Task.h"

namespace Tessaron::UI::UnreadableAccount {

/// Traces of an earlier account that cannot be read, such as credentials whose key is gone, are never dropped, nor
/// replaced by a new account, behind the player's back: the player chooses to try again, as once the key store is
/// back, or to go on as a new player with the old files kept aside. Ends when the traces are read or set aside; those
/// that hold no account are set aside at once.
Task<> Settle();

} // namespace Tessaron::UI::UnreadableAccount

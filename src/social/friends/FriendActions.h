#pragma once

#include "platform/core/Json.h"
#include "platform/core/Scope.h"

/// What a player can do about another player, the same from every screen. Each covers its request with the busy
/// overlay, and belongs to the scene.
namespace Tessaron::UI::FriendActions {

/// The id that a card may be asked for: a positive 32-bit number, as a JSON integer or as a text of the digits 0 to 9
/// alone (leading zeros count for nothing). None, with a line in the log, for anything else, which no player has:
/// a sign, a blank, a fraction, an exponent or other digits. Pass on the number, never the text it came as.
std::optional<int> PlayerIdOf(const Json& userId);

/// Looks the player up and opens the card. `afterLookup` hears whether there is such a player, and an id that is
/// none is no player; a failure is silent.
void ShowCard(const Json& userId, const QString& source, std::function<void(bool found)> afterLookup = {});

/// Sends a friend request and says how it went: nothing else would show that it was sent.
Task<> SendRequest(QString userId);

/// These two ask first. Add refuses an id that is none with the common message.
void Add(const Json& userId, const QString& name);
void Remove(const QString& userId, const QString& name, Action onRemoved = {});

} // namespace Tessaron::UI::FriendActions

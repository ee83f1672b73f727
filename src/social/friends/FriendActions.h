#pragma once

#include "platform/core/Json.h"
#include "platform/core/Scope.h"

/// What a player can do about another player, the same from every screen. Each covers its request with the busy
/// overlay, and belongs to the scene.
namespace Tessaron::UI::FriendActions {

/// The id that a card may be asked for: a positive 32-bit number, as a number or in decimal digits. None for anything
/// else, which no player has, so that a screen offers no card for it.
std::optional<int> PlayerIdOf(const Json& userId);

/// Looks the player up and opens the card. `afterLookup` hears whether there is such a player, and an id that is
/// none is no player; a failure is silent.
void ShowCard(const Json& userId, const QString& source, std::function<void(bool found)> afterLookup = {});

/// Sends a friend request and says how it went: nothing else would show that it was sent.
Task<> SendRequest(QString userId);

/// These two ask first.
void Add(const QString& userId, const QString& name);
void Remove(const QString& userId, const QString& name, Action onRemoved = {});

} // namespace Tessaron::UI::FriendActions

#pragma once

#include "home/profile/ProfilePage.h"

/// A test's way around the profile tab, which must be open.
namespace Collection {

Tessaron::UI::ProfilePage& Page();

/// Taps the category's button and waits for its list.
void Open(const Tessaron::UI::CollectionCategory* category);
/// The codes that the selected category lists, in order.
QStringList ListedCodes();
/// The cell of that code in the selected category, scrolled into view. Ends the test when there is none.
Items::Store::BaseShopView& Cell(const QString& code);

/// Selects an owned emoji or phrase and taps its use button.
void Preview(const QString& code);
/// The same, and then taps that slot of the deck.
void PutInDeck(const QString& code, int slot);

} // namespace Collection

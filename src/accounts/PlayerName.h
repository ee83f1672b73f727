#pragma once

#include <QString>

/// The rules for a display name.
namespace Tessaron::PlayerName {

constexpr int NameMinCharacter = 3;
constexpr int NameMaxCharacter = 10;
constexpr int MaxNumberCount = 5;

/// The key of the text that says what is wrong with the name; empty for a good one.
QString ErrorKey(const QString& name);

} // namespace Tessaron::PlayerName

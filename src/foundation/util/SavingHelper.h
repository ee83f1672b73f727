#pragma once

#include <QString>

#include <optional>

/// Text files in the app's data folder.
namespace Tools::SavingHelper {

inline constexpr auto FileFormat = ".json";

/// Replaces the file `fileName` + FileFormat, or raises an Error.
void Save(const QString& fileName, const QString& text);
/// Nothing when the file cannot be read.
std::optional<QString> Load(const QString& fileName);

QString PathOf(const QString& fullFileName);
/// Replaces the file as a whole or not at all.
void WriteFile(const QString& path, const QString& text);
std::optional<QString> ReadFile(const QString& path);

} // namespace Tools::SavingHelper

#pragma once

#include "foundation/text/TextOf.h"

/// The text of a key in the selected language, with its named placeholders filled; null for an unknown key.
///
///     Localize(key, {{"Name", name}, {"Level", TextOf(level)}})
QString Localize(const QString& key, const TextMap& arguments = {});

/// The same for a text whose placeholders are {0}, {1} and so on.
QString LocalizePositional(const QString& key, const QStringList& values);

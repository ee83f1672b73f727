#pragma once

#include "devserver/match/words/Letters.h"

namespace DevServer {

/// Whether the word has two letters or more and is an everyday word or in the system's Persian spelling list.
/// Throws when that list is needed and not installed.
bool IsValidWord(const Word& word);

} // namespace DevServer

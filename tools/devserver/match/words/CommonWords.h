#pragma once

#include "devserver/match/words/Letters.h"

#include <vector>

namespace DevServer {

struct CommonWord {
    Word text;
    LetterSet letters = 0;
};

/// Everyday words that any player knows. Boards are dealt for them, and hints and the practice opponent use no others.
const std::vector<CommonWord>& CommonWords();

bool IsCommonWord(const Word& word);

} // namespace DevServer

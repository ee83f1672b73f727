#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace DevServer {

using Letter = char16_t;
using Word = std::u16string;

/// One bit for each letter of the Arabic block that Persian uses; rare letters may share a bit.
using LetterSet = std::uint64_t;

constexpr LetterSet LetterBit(Letter letter) {
    return LetterSet{1} << (letter % 61);
}

LetterSet LettersOf(const Word& word);

/// Reads UTF-8, turning Arabic letter variants into the Persian ones and dropping joiners and vowel marks.
Word ToWord(std::string_view text);
std::string ToText(const Word& word);

/// The spelling under which two words count as one: alef with and without madda are the same letter.
Word Plain(Word word);

/// A letter drawn by its frequency in Persian.
Letter RandomLetter(std::mt19937& random);

} // namespace DevServer

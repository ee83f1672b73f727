/*
 * Turns UTF-8 text into words with one form for each Persian letter, and back. Such a word can
 * then be reduced to a bit set of its letters or to a spelling for comparison, while RandomLetter
 * draws from a weighted bag.
 */
#include "devserver/match/words/Letters.h"

#include <QString>

#include <algorithm>

namespace DevServer {
namespace {

constexpr Letter ZeroWidthNonJoiner = 0x200C;
constexpr Letter Tatweel = 0x0640;
constexpr Letter FirstVowelMark = 0x064B;
constexpr Letter LastVowelMark = 0x0652;

/// Each letter stands here as often as it should come up.
constexpr std::u16string_view Bag = u"اااااااااااااااااااااااااا"
                                    u"ییییییییییییییی"
                                    u"رررررررررررررررر"
                                    u"دددددددددددد"
                                    u"نننننننننننن"
                                    u"هههههههههه"
                                    u"ووووووووووو"
                                    u"ممممممممممم"
                                    u"تتتتتتتت"
                                    u"ببببببببب"
                                    u"سسسسسسس"
                                    u"شششششش"
                                    u"لللللل"
                                    u"ککککک"
                                    u"زززز"
                                    u"گگگخخخپپپففجچقعح";

// Alef with madda passes unchanged, so ToWord keeps it distinct and only Plain folds it into alef.
Letter Persian(Letter letter) {
    switch (letter) {
    case u'ي':
    case u'ى':
        return u'ی';
    case u'ك':
        return u'ک';
    case u'ة':
    case u'ۀ':
        return u'ه';
    case u'أ':
    case u'إ':
        return u'ا';
    default:
        return letter;
    }
}

bool IsSilent(Letter letter) {
    return letter == ZeroWidthNonJoiner || letter == Tatweel || (letter >= FirstVowelMark && letter <= LastVowelMark);
}

} // namespace

// Repeated letters set the same bit, so the set tells which letters occur and not how often. Alef
// is 1575 and gives bit 1575 % 61 = 50; alef with madda is 1570 and gives 45, so the two differ
// unless Plain ran first.
LetterSet LettersOf(const Word& word) {
    LetterSet letters = 0;
    for (const Letter letter : word)
        letters |= LetterBit(letter);
    return letters;
}

Word ToWord(std::string_view text) {
    Word word = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdU16String();
    // The joiner goes too, so a compound word comes out as one unbroken run of letters.
    std::erase_if(word, IsSilent);
    std::ranges::transform(word, word.begin(), Persian);
    return word;
}

std::string ToText(const Word& word) {
    return QString::fromStdU16String(word).toStdString();
}

Word Plain(Word word) {
    std::ranges::replace(word, u'آ', u'ا');
    return word;
}

Letter RandomLetter(std::mt19937& random) {
    // This draws a position and not a letter, so a letter with five places comes up about five
    // times as often as one with a single place.
    return Bag[random() % Bag.size()];
}

} // namespace DevServer

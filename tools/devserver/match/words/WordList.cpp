#include "devserver/match/words/WordList.h"

#include "devserver/match/words/CommonWords.h"

#include <QFile>

#include <stdexcept>

namespace DevServer {
namespace {

constexpr auto SpellingListPath = "/usr/share/hunspell/fa_IR.dic";
constexpr std::size_t ShortestWord = 2;
constexpr std::size_t LongestWord = 37;
constexpr Letter HalfSpace = 0x200C;

/// The list is a count followed by one word a line in byte order, so it is searched where it lies and never parsed.
class SpellingList {
public:
    SpellingList() : _file(SpellingListPath) {
        const uchar* bytes = _file.open(QIODevice::ReadOnly) ? _file.map(0, _file.size()) : nullptr;
        if (!bytes)
            throw std::runtime_error(std::string("Cannot read ") + SpellingListPath + ": install myspell-fa");
        _lines = {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(_file.size())};
        _lines.remove_prefix(_lines.find('\n') + 1);
    }

    bool Contains(const Word& word) const {
        const std::string wanted = ToText(word);
        for (std::string_view rest = _lines; !rest.empty();) {
            const std::size_t start = rest.substr(0, rest.size() / 2).rfind('\n') + 1;
            const std::string_view line = rest.substr(start, rest.find('\n', start) - start);
            if (line == wanted)
                return true;
            rest = wanted < line ? rest.substr(0, start) : rest.substr(std::min(rest.size(), start + line.size() + 1));
        }
        return false;
    }

private:
    QFile _file;
    std::string_view _lines;
};

/// No tile carries the half space of compound words, so one may stand between any two letters.
bool IsListed(const Word& word) {
    static const SpellingList list;
    if (list.Contains(word))
        return true;
    for (std::size_t gap = 1; gap < word.size(); ++gap) {
        if (list.Contains(Word(word).insert(gap, 1, HalfSpace)))
            return true;
    }
    return false;
}

bool IsSpelling(const Word& word) {
    return IsCommonWord(word) || IsListed(word);
}

} // namespace

bool IsValidWord(const Word& word) {
    if (word.size() < ShortestWord || word.size() > LongestWord)
        return false;
    const Word plain = Plain(word);
    if (IsSpelling(plain))
        return true;
    for (std::size_t at = plain.find(u'ا'); at != Word::npos; at = plain.find(u'ا', at + 1)) {
        if (IsSpelling(Word(plain).replace(at, 1, 1, u'آ')))
            return true;
    }
    return false;
}

} // namespace DevServer

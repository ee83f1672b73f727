#include "foundation/text/Fa.h"

#include "platform/log/SystemLog.h"

#include <QHash>
#include <QRegularExpression>

#include <array>

namespace System::Collections::Fa {
namespace {

/// Every letter joins the one before it; a dual-joining one also joins the one after it.
enum Joining { Right, Dual };

struct Letter {
    char16_t base;
    /// The first of its presentation forms: isolated, final and, for a dual-joining letter, initial and medial.
    char16_t isolated;
    Joining joining;
};

constexpr Letter PersianLetters[] = {
    {0x0627, 0xFE8D, Right}, // alef
    {0x0628, 0xFE8F, Dual},  // beh
    {0x067E, 0xFB56, Dual},  // peh
    {0x062A, 0xFE95, Dual},  // teh
    {0x062B, 0xFE99, Dual},  // theh
    {0x062C, 0xFE9D, Dual},  // jeem
    {0x0686, 0xFB7A, Dual},  // tcheh
    {0x062D, 0xFEA1, Dual},  // hah
    {0x062E, 0xFEA5, Dual},  // khah
    {0x062F, 0xFEA9, Right}, // dal
    {0x0630, 0xFEAB, Right}, // thal
    {0x0631, 0xFEAD, Right}, // reh
    {0x0632, 0xFEAF, Right}, // zain
    {0x0698, 0xFB8A, Right}, // jeh
    {0x0633, 0xFEB1, Dual},  // seen
    {0x0634, 0xFEB5, Dual},  // sheen
    {0x0635, 0xFEB9, Dual},  // sad
    {0x0636, 0xFEBD, Dual},  // dad
    {0x0637, 0xFEC1, Dual},  // tah
    {0x0638, 0xFEC5, Dual},  // zah
    {0x0639, 0xFEC9, Dual},  // ain
    {0x063A, 0xFECD, Dual},  // ghain
    {0x0641, 0xFED1, Dual},  // feh
    {0x0642, 0xFED5, Dual},  // qaf
    {0x06A9, 0xFB8E, Dual},  // keheh
    {0x06AF, 0xFB92, Dual},  // gaf
    {0x0644, 0xFEDD, Dual},  // lam
    {0x0645, 0xFEE1, Dual},  // meem
    {0x0646, 0xFEE5, Dual},  // noon
    {0x0648, 0xFEED, Right}, // waw
    {0x0647, 0xFEE9, Dual},  // heh
    {0x06CC, 0xFBFC, Dual},  // Farsi yeh
    {0x0622, 0xFE81, Right}, // alef with madda
};

constexpr Letter ArabicLetters[] = {
    {0x064A, 0xFEF1, Dual},  // Arabic yeh
    {0x0629, 0xFE93, Right}, // teh marbuta
    {0x0649, 0xFEEF, Right}, // alef maksura
    {0x0624, 0xFE85, Right}, // waw with hamza
    {0x0623, 0xFE83, Right}, // alef with hamza above
    {0x0625, 0xFE87, Right}, // alef with hamza below
    {0x0643, 0xFED9, Dual},  // Arabic kaf
    {0x0626, 0xFE89, Dual},  // yeh with hamza
};

struct Shape {
    /// Isolated, final, initial, medial.
    std::array<QChar, 4> forms;
    bool joinsNext = false;
};

Shape ShapeOf(const Letter& letter) {
    const auto form = [&](int offset) { return QChar(letter.isolated + offset); };
    if (letter.joining == Dual)
        return {{form(0), form(1), form(2), form(3)}, true};
    return {{form(0), form(1), form(0), form(1)}, false};
}

/// By base code and by isolated form.
QHash<QChar, Shape> BuildShapes() {
    QHash<QChar, Shape> shapes;
    for (const Letter& letter : PersianLetters) {
        shapes[letter.isolated] = ShapeOf(letter);
        shapes[letter.base] = ShapeOf(letter);
        shapes[letter.base].forms[0] = letter.base;
    }
    for (const Letter& letter : ArabicLetters) {
        shapes[letter.isolated] = ShapeOf(letter);
        shapes[letter.base] = ShapeOf(letter);
    }
    return shapes;
}

} // namespace

QString FaConvert(const QString& text) {
    static const QRegularExpression lineBreak(R"(\r\n|\n|\r)");
    QStringList lines = text.split(lineBreak);
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        line = FaConvertLine(line);
    return lines.join('\n');
}

QString FaConvertLine(const QString& line) {
    const auto at = [&](qsizetype index) { return index >= 0 && index < line.size() ? line[index] : QChar(); };
    QString visual;
    for (qsizetype end = line.size(); end > 0;) {
        qsizetype start = end - 1;
        if (IsFarsi(line[start])) {
            visual += ConvertChar(at(start - 1), line[start], at(end));
        } else {
            while (start > 0 && !IsFarsi(line[start - 1]))
                --start;
            visual += line.sliced(start, end - start);
        }
        end = start;
    }
    return visual;
}

bool IsFarsi(QChar character) {
    const char16_t code = character.unicode();
    return (code >= 0x0600 && code <= 0x06FF) || (code >= 0xFE70 && code <= 0xFEFF);
}

QChar ConvertChar(QChar previous, QChar current, QChar next) {
    static const QHash<QChar, Shape> shapes = BuildShapes();
    const auto shape = shapes.find(current);
    if (shape == shapes.end())
        return current;
    const bool joinedBefore = shapes.value(previous).joinsNext;
    const bool joinedAfter = shapes.contains(next);
    return shape->forms[(joinedBefore ? 1 : 0) + (joinedAfter ? 2 : 0)];
}

void PrintFa(const QString& text) {
    Platform::SystemLog::Write(Platform::LogType::Log, FaConvert(text));
}

} // namespace System::Collections::Fa

/*
 * Checks the text layer: looking up localized strings and filling them, writing numbers, money,
 * shares and durations, vetting typed names, and turning Persian into letters already shaped and
 * ordered for drawing. The tests mostly call static functions or free helpers and compare exact
 * strings, often from small tables of input and expected output. Those that expect English wording
 * first select locale 0, because the chosen locale is state that the lookups share. The direction
 * test goes further and lays the text out with Qt, since the order of characters in memory does
 * not tell what a player reads.
 */
#include "foundation/text/Fa.h"
#include "foundation/text/LocalizationController.h"
#include "foundation/text/StringHelper.h"
#include "foundation/text/TimeHelper.h"
#include "platform/Localization.h"
#include "support/platform/LoopTest.h"

#include <QTextLayout>

namespace {

using TextTest = LoopTest;

// A lookup that finds nothing must give a null string, not merely an empty one, with named and
// with positional values alike, so that callers can tell a missing key from a blank text.
TEST_F(TextTest, LocalizeFillsPlaceholdersOnceAndGivesNullForAnUnknownKey) {
    using Tessaron::Localization::LocalizationController;
    EXPECT_EQ(LocalizationController::GetString("MESSAGE_GAME_CORRECT_ANSWER", {{"Answer", "abc"}}), "«abc» درسته!");
    EXPECT_TRUE(Localize("NO_SUCH_KEY").isNull());
    EXPECT_TRUE(LocalizationController::GetString("NO_SUCH_KEY", QStringList{"1"}).isNull());

    // Locale 0 supplies the English template. The name given here is itself "{Level}", and it must
    // come out untouched: filling runs over the template once and does not search the inserted
    // values for further placeholders.
    Platform::Localization::Get().SelectLocale(0);
    EXPECT_EQ(Localize("MESSAGE_PROFILE_UNLOCK_AT_LEVEL", {{"Name", "{Level}"}, {"Level", TextOf(7)}}),
              "{Level} unlocks at level 7.");
}

TEST_F(TextTest, ValuesAreWrittenInPlainNotation) {
    // A large double must not turn to exponent notation such as 1.2e+07, which the default
    // formatting of many libraries would give.
    EXPECT_EQ(TextOf(12000000.0), "12000000");
    // The float has to be written with float precision. Widened to double first, 0.1F could show
    // as 0.10000000149.
    EXPECT_EQ(TextOf(0.1F), "0.1");
    EXPECT_EQ(TextOf(false), "False");
    EXPECT_EQ(TextOf(std::optional<int>()), "");
}

TEST_F(TextTest, MoneyIsGroupedInThrees) {
    // The sign does not count as a digit when grouping: -123 has three digits and gets no comma,
    // while -1234 becomes -1,234.
    const std::pair<int, QString> cases[] = {
        {0, "0"},       {999, "999"},      {1000, "1,000"},       {123456, "123,456"},
        {-123, "-123"}, {-1234, "-1,234"}, {1234567, "1,234,567"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Helpers::StringHelper::MoneyFormat(value), text);

    // A count that came as text, such as a ranking's score; what is no whole number stays as it came.
    const std::pair<QString, QString> texts[] = {
        {"16500", "16,500"}, {"-1200", "-1,200"}, {"12.5", "12.5"}, {"", ""}, {"N/A", "N/A"}};
    for (const auto& [given, text] : texts)
        EXPECT_EQ(Helpers::StringHelper::MoneyFormat(given), text);
}

/// The characters of a text from the left as they are drawn, alone on a line or after a Persian word; marks that
/// draw nothing are left out.
QString Seen(const QString& text, bool afterPersian) {
    // The Persian word ahead puts the text into a right-to-left surrounding, where neutral
    // characters such as "%" and "/" could change sides.
    const QString lead = afterPersian ? "مدال " : "";
    QTextLayout layout(lead + text);
    QTextOption option;
    // The paragraph direction is set explicitly, so that it does not depend on what Qt would
    // detect from the first strong letter.
    option.setTextDirection(afterPersian ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    std::vector<std::pair<double, QChar>> drawn;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // Asks for the glyphs of one character at a time. The index is shifted by the length of
        // the lead, so the lead shapes the layout but is left out of the result.
        const auto runs = line.glyphRuns(static_cast<int>(lead.size() + index), 1);
        // Direction marks belong to the Unicode format category and may still yield a glyph run,
        // so they are skipped by category as well as by an empty run.
        if (text[index].category() != QChar::Other_Format && !runs.isEmpty())
            drawn.emplace_back(runs.front().positions().front().x(), text[index]);
    }
    // Pairs compare by their first member, so this orders the characters by their left edge,
    // whatever their order in memory.
    std::ranges::sort(drawn);
    QString seen;
    for (const auto& [left, letter] : drawn)
        seen += letter;
    return seen;
}

TEST_F(TextTest, SharesAndFractionsReadAlikeInEitherDirection) {
    using namespace Helpers::StringHelper;
    const std::pair<QString, QString> cases[] = {
        {PercentFormat(0), "0%"},          {PercentFormat(75), "75%"},
        {PercentFormat(100), "100%"},      {FractionFormat(3, 5), "3 / 5"},
        {FractionFormat(0, 12), "0 / 12"}, {FractionFormat(1200, 5000), "1,200 / 5,000"},
    };
    // The expected text is what the eye meets from left to right. For 3 of 5 that is "3 / 5" in
    // both surroundings, not "5 / 3" after Persian.
    for (const auto& [text, seen] : cases) {
        EXPECT_EQ(Seen(text, false), seen);
        EXPECT_EQ(Seen(text, true), seen);
    }
}

TEST_F(TextTest, NameChecksKnowEveryScript) {
    using namespace Helpers::StringHelper;
    // Five digits against a limit of five give false, and six Persian digits against the same
    // limit give true. Letters beside the digits are not counted.
    EXPECT_FALSE(IsNumericCharacterCountWithinLimit("ab12345", 5));
    EXPECT_TRUE(IsNumericCharacterCountWithinLimit("۱۲۳۴۵۶", 5));
    for (const char* valid : {"", "a b", "سارا ۷"})
        EXPECT_FALSE(ContainsInvalidCharacters(valid)) << valid;
    for (const char* invalid : {"a_b", "سارا!", "a😀"})
        EXPECT_TRUE(ContainsInvalidCharacters(invalid)) << invalid;
    EXPECT_TRUE(ContainsEmoji("a😀"));
    EXPECT_FALSE(ContainsEmoji("سارا"));
}

TEST_F(TextTest, Durations) {
    using namespace Helpers::TimeHelper;
    // Hours appear from 3600 seconds on. 90061 seconds are one day, one hour, one minute and one
    // second, and the clock drops the whole day; a negative time reads as zero.
    const std::pair<int, QString> clocks[] = {
        {309, "05:09"}, {3599, "59:59"}, {3600, "01:00:00"}, {90061, "01:01:01"}, {-5, "00:00"}};
    for (const auto& [seconds, text] : clocks)
        EXPECT_EQ(GetTimeStyle(seconds), text);

    Platform::Localization::Get().SelectLocale(0);
    using enum TimeFormat;
    // 90125 seconds are 25 h, 2 min and 5 s. The largest unit of a format takes in everything
    // above it, hence 25 h instead of 1 h, and 1502 min because 1502 * 60 + 5 = 90125. Smaller
    // units that the format lacks are cut off, not rounded.
    const std::tuple<TimeFormat, QString, QString> formats[] = {{DayHour, "1 d and 1 h", "1 d"},
                                                                {HourMinute, "25 h and 2 min", "25 h"},
                                                                {MinuteSecond, "1502 min and 5 s", "1502 min"},
                                                                {Second, "5 s", "5 s"},
                                                                {Minute, "1502 min", "1502 min"},
                                                                {Hour, "25 h", "25 h"},
                                                                {Day, "1 d", "1 d"}};
    for (const auto& [format, full, largest] : formats) {
        EXPECT_EQ(GetFormattedTimeString(90125, format, false), full);
        EXPECT_EQ(GetFormattedTimeString(90125, format, true), largest);
    }
    EXPECT_THROW(GetFullFormattedTimeString(1, TimeFormat{7}), ArgumentError);
}

TEST_F(TextTest, PersianIsShapedAndMirrored) {
    // The results stand in visual order, so the first code of a result is the last letter of the
    // word: three times U+0628 gives final, medial, initial. The line case also shows that "\r\n"
    // and a lone "\r" both become "\n", and that a final line break is dropped.
    const std::tuple<const char*, QString, QString> cases[] = {
        {"nothing", "", ""},
        {"a lone Persian letter keeps its code", " \u0628 ", " \u0628 "},
        {"a lone Arabic letter takes its presentation form", "\u0643", "\uFED9"},
        {"initial, medial and final", "\u0628\u0628\u0628", "\uFE90\uFE92\uFE91"},
        {"alef never joins forward", "\u0628\u0627\u0628", "\u0628\uFE8E\uFE91"},
        {"other runs keep their order", "\u062F ab 12 \u0631", "\u0631 ab 12 \u062F"},
        {"Persian digits move one by one", "\u06F1\u06F2", "\u06F2\u06F1"},
        {"a diacritic breaks the join", "\u0628\u064E\u0628", "\u0628\u064E\u0628"},
        {"isolated forms are shaped, final ones are not", "\uFE8F\uFE8F\uFE90", "\uFE90\uFE90\uFE91"},
        {"lines keep their order", "\u062F\u0631\r\nab\r\rc\n", "\u0631\uFEA9\nab\n\nc"},
    };
    for (const auto& [what, logical, visual] : cases)
        EXPECT_EQ(System::Collections::Fa::FaConvert(logical), visual) << what;
}

} // namespace

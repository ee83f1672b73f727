#include "foundation/text/Placeholders.h"
#include "platform/core/Json.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <set>

namespace {

/// The text of each matching file below a folder of the project, by its name.
std::multimap<QString, QString> FilesIn(const QString& folder, const QStringList& patterns) {
    std::multimap<QString, QString> files;
    QDirIterator entries(TESSARON_SOURCE_DIR "/" + folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        QFile file(entries.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName();
        files.emplace(entries.fileName(), QString::fromUtf8(file.readAll()));
    }
    EXPECT_FALSE(files.empty()) << folder;
    return files;
}

QStringList Captures(const QString& text, const QRegularExpression& pattern) {
    QStringList captures;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        captures << match.captured(match.lastCapturedIndex());
    return captures;
}

/// The files that define each key. Read as plain text, because a JSON reader hides a repeated key.
QMap<QString, QStringList> DefinedKeys() {
    const QRegularExpression definition(R"re("(\w+)"\s*:\s*\{)re");
    QMap<QString, QStringList> keys;
    for (const auto& [name, text] : FilesIn("assets/strings", {"*.json"})) {
        for (const QString& key : Captures(text, definition))
            keys[key] << name;
    }
    return keys;
}

std::set<QString> PlaceholdersOf(const QString& text) {
    std::set<QString> names;
    FillPlaceholders(text, [&](const Placeholder& blank) {
        names.insert(blank.name);
        return std::nullopt;
    });
    return names;
}

TEST(StringTableTest, HoldsEveryKeyThatTheSourcesUse) {
    // A literal that looks like a key, or any literal that is given to Localize or to a widget's key.
    const QRegularExpression use(
        R"re("((?:ERROR|TITLE|MESSAGE)_[A-Z]+_\w+)"|(?:Localize\(|\b(?:key|\w+Key): )"([A-Z]\w+)")re");
    const QStringList defined = DefinedKeys().keys();
    int uses = 0;
    for (const auto& [name, text] : FilesIn("src", {"*.cpp", "*.h", "*.qml"})) {
        for (const QString& key : Captures(text, use)) {
            // One that ends in an underscore is completed at run time.
            const auto fits = [&](const QString& known) {
                return key.endsWith('_') ? known.startsWith(key) : known == key;
            };
            EXPECT_TRUE(std::ranges::any_of(defined, fits)) << name << " uses the unknown key " << key;
            ++uses;
        }
    }
    EXPECT_GT(uses, 0);
}

TEST(StringTableTest, DefinesEachKeyOnce) {
    const auto keys = DefinedKeys();
    for (const auto& [key, files] : keys.asKeyValueRange())
        EXPECT_EQ(files.size(), 1) << key << " stands in " << files.join(" and ");
}

TEST(StringTableTest, HasBothLanguagesWithTheSamePlaceholders) {
    for (const auto& [name, text] : FilesIn("assets/strings", {"*.json"})) {
        for (const auto& [key, translations] : Json::Parse(text).Members()) {
            const QString english = translations["en"].ToText();
            const QString persian = translations["fa"].ToText();
            EXPECT_FALSE(english.isEmpty() || persian.isEmpty()) << key << " in " << name << " lacks a language";
            EXPECT_EQ(PlaceholdersOf(english), PlaceholdersOf(persian)) << key << " in " << name;
        }
    }
}

TEST(StringTableTest, WritesNumbersInLatinDigitsAndTheEzafeOneWay) {
    // The formats that the game fills in use Latin digits; and after a silent "he" the ezafe is its hamza, never "ی".
    const QRegularExpression otherDigits(R"re([\x{0660}-\x{0669}\x{06F0}-\x{06F9}])re");
    const QRegularExpression yeEzafe(R"re(\x{0647}\x{200C}\x{06CC}(?=\s|$))re");
    for (const auto& [name, text] : FilesIn("assets/strings", {"*.json"})) {
        for (const auto& [key, translations] : Json::Parse(text).Members()) {
            const QString persian = translations["fa"].ToText();
            EXPECT_FALSE(persian.contains(otherDigits)) << key << " in " << name;
            EXPECT_FALSE(persian.contains(yeEzafe)) << key << " in " << name;
        }
    }
}

} // namespace

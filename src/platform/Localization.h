#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace Platform {

/// The string table in every language, merged from the files under qrc:/strings.
class Localization {
public:
    struct Locale {
        /// The column in the string files.
        QString code;
        QString name;
        QString culture;
    };

    static Localization& Get();

    /// Raises an error when a string file is not well formed.
    explicit Localization(const QString& folder = ":/strings");

    const std::vector<Locale>& AvailableLocales() const { return _locales; }
    const Locale& SelectedLocale() const { return _locales[_selected]; }
    void SelectLocale(int index);

    /// The text in the selected language with its placeholders unfilled, or none for an unknown key.
    std::optional<QString> Find(const QString& key) const;

private:
    std::vector<Locale> _locales{{"en", "English (en)", "en"}, {"fa", "Persian (fa)", "fa"}};
    std::size_t _selected = 1;
    QHash<QString, std::vector<QString>> _texts;
};

} // namespace Platform

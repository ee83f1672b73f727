/*
 * Loads every string file of a folder into one table and looks texts up in the selected language.
 * Each key holds one text per locale, in the order of _locales, so _selected indexes both lists.
 */
#include "platform/Localization.h"

#include "platform/core/Checked.h"
#include "platform/core/Json.h"
#include "platform/core/Lifetime.h"

#include <QDir>

namespace Platform {

Localization& Localization::Get() {
    return PerProcess<Localization>();
}

Localization::Localization(const QString& folder) {
    for (const QFileInfo& entry : QDir(folder).entryInfoList({"*.json"}, QDir::Files)) {
        QFile file(entry.filePath());
        file.open(QIODevice::ReadOnly);
        const auto table = Json::TryParse(QString::fromUtf8(file.readAll()));
        if (!table)
            throw JsonError(entry.fileName() + " is not JSON");
        for (const auto& [key, translations] : table->Members()) {
            std::vector<QString> texts;
            texts.reserve(_locales.size());
            for (const Locale& locale : _locales)
                texts.push_back(translations[locale.code].ToText());
            // A key met again in a later file replaces the earlier texts.
            _texts.insert(key, texts);
        }
    }
}

void Localization::SelectLocale(int index) {
    // The distance from the first element gives the index back, 1 for the second locale.
    _selected = &At(_locales, index) - _locales.data();
}

std::optional<QString> Localization::Find(const QString& key) const {
    const auto texts = _texts.constFind(key);
    return texts == _texts.constEnd() ? std::nullopt : std::optional((*texts)[_selected]);
}

} // namespace Platform

/*
 * Looks up a text by key and fills its blanks from a map; the positional form only builds such a
 * map first.
 */
#include "foundation/text/Localize.h"

#include "foundation/log/Log.h"
#include "foundation/text/Placeholders.h"
#include "platform/Localization.h"

QString Localize(const QString& key, const TextMap& arguments) {
    try {
        const std::optional<QString> text = Platform::Localization::Get().Find(key);
        if (!text)
            return {};
        return FillPlaceholders(*text, [&](const Placeholder& blank) {
            // A blank with no argument stays in the text as written.
            const QString* value = arguments.Find(blank.name);
            return value ? std::optional(*value) : std::nullopt;
        });
    } catch (const Error&) {
        Log::Error("Cant found Localization key : " + key);
        return {};
    }
}

QString LocalizePositional(const QString& key, const QStringList& values) {
    TextMap arguments;
    // The size before each insertion is the next number, so "a", "b" fill {0} and {1}.
    for (const QString& value : values)
        arguments.Set(TextOf(arguments.size()), value);
    return Localize(key, arguments);
}

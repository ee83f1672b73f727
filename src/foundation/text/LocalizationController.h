#pragma once

#include "foundation/core/SceneSingleton.h"
#include "foundation/text/Localize.h"
#include "platform/scene/Component.h"

namespace Tessaron::Localization {

/// Selects the game's language when its scene starts. Localize gives the same texts without a scene.
class LocalizationController : public Component, public SceneSingleton<LocalizationController> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    static constexpr auto TableName = "text-ref";

    /// The formatting culture of the selected language, such as "fa".
    static QString GetCurrentLanguage();

    /// Null for an unknown key.
    static QString GetString(const QString& key, const TextMap& arguments = {}) { return Localize(key, arguments); }

    // A template, so that a braced list always means named arguments.
    template <std::same_as<QStringList> List>
    static QString GetString(const QString& key, const List& values) {
        return LocalizePositional(key, values);
    }

private:
    void Start() override;
};

} // namespace Tessaron::Localization

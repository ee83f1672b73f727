#pragma once

#include "platform/scene/SceneFields.h"

#include <QtQml/qqml.h>

namespace Tessaron::UI {

/// One look of a praise. A grade may have several.
class CoolWordArtConfig : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The name of its grade.
    SCENE_VALUE(QString, type, {})
    /// The key of the praising word in the string table.
    SCENE_VALUE(QString, wordKey, {})
    SCENE_VALUE(QString, bannerSpr, {})
    SCENE_VALUE(QString, backSpr, {})
    /// The name of a file in qrc:/sounds, without its extension.
    SCENE_VALUE(QString, sfx, {})

    void PlaySfx() const;
};

} // namespace Tessaron::UI

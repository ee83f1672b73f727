#pragma once

#include "foundation/log/Log.h"
#include "platform/scene/Component.h"

namespace Logger {

/// Switches the logger on when its scene starts.
class LogConfiguration : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    SCENE_VALUE(QString, outputTemplate, Log::DefaultOutputTemplate)

private:
    void Start() override;
};

} // namespace Logger

#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/scene/Component.h"

namespace Logger {

/// Reads log files from the "Logs" folder among the app's data.
class LogReader : public Component, public SceneSingleton<LogReader> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Closes the logger and gives the text of the newest file.
    QString GetLogData();
    std::optional<QString> GetLastLogFile() const;
};

} // namespace Logger

#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/log/SystemLog.h"
#include "platform/scene/Component.h"

#include <mutex>

/// Keeps the newest log messages for the support log while it is switched on. It draws nothing.
class Console : public Component, public SceneSingleton<Console> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The count at which the oldest message is dropped.
    static constexpr int LogSizeLimit = 500;
    /// The most messages about outside pages that it keeps, so that the rest stays the game's own whatever a page does.
    static constexpr int PageShare = 100;

    using Component::Component;

    SCENE_VALUE(bool, allowShowWarnings, false)

    /// Oldest first.
    QStringList Logs() const;
    void ClearAllLogs();

    /// Flips whether Log takes messages; turning that on also switches the capture on.
    void ChangeState();
    static void Log(const QString& message, Platform::LogType type,
                    Platform::LogSource source = Platform::LogSource::Game);

private:
    struct Entry {
        QString message;
        bool isPages = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Capture(Platform::LogType type, const QString& message, Platform::LogSource source);

    /// Log may be called from any thread.
    mutable std::mutex _logsLock;
    QList<Entry> logs;
    int _pageMessages = 0;
};

#pragma once

#include "platform/Analytics.h"

#include <QFile>

namespace Platform {

/// Keeps the events of the latest run in "analytics.jsonl", one JSON object a line. Nothing leaves the machine.
class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(const QString& folder);

    void SetCollectionEnabled(bool enabled) override { _isCollecting = enabled; }
    void LogEvent(const QString& name, const AnalyticsParameters& parameters) override;
    void InitializeSecondKit() override {}

private:
    QFile _file;
    bool _isCollecting = false;
};

} // namespace Platform

#pragma once

#include "platform/core/Service.h"

#include <variant>
#include <vector>

namespace Platform {

struct AnalyticsParameter {
    QString name;
    std::variant<QString, qint64> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The two analytics kits: one takes events, the other only has to be started.
class Analytics : public Service<Analytics> {
public:
    /// The name of the standard purchase event.
    static constexpr const char* PurchaseEvent = "purchase";

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const QString& name, const AnalyticsParameters& parameters) = 0;
    void LogPurchase(const AnalyticsParameters& parameters) { LogEvent(PurchaseEvent, parameters); }

    virtual void InitializeSecondKit() = 0;
};

} // namespace Platform

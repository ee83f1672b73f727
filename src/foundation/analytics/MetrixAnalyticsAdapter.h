#pragma once

#include "foundation/analytics/IAnalysisPorts.h"

/// The port to the attribution service, which is switched off: it drops whatever it is given.
class MetrixAnalyticsAdapter : public IAnalysisPorts {
public:
    void Initialize() override {}
    void SendData(const QString& /*eventToken*/, const TextMap& /*parameters*/) override {}
    void SendPurchaseEvent(const Platform::AnalyticsParameters& /*parameters*/) override {}
    void SendPurchaseEvent(const QString& /*orderId*/, int /*price*/) {}
};

/*
 * The interface by which the manager starts a service and sends it events and purchases.
 */
#pragma once

#include "platform/Analytics.h"
#include "platform/core/OrderedMap.h"

/// The way to one outside analytics service.
class IAnalysisPorts {
public:
    // The manager deletes ports through pointers to this base.
    virtual ~IAnalysisPorts() = default;

    virtual void Initialize() = 0;
    virtual void SendData(const QString& eventName, const TextMap& parameters) = 0;
    virtual void SendPurchaseEvent(const Platform::AnalyticsParameters& parameters) = 0;
};

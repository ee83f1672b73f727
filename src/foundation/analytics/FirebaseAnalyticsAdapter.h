/*
 * Declares the port that converts an event's text map to platform parameters before logging it and
 * passes purchase parameters on as they come.
 */
#pragma once

#include "foundation/analytics/IAnalysisPorts.h"

/// The port to the event-analytics kit.
class FirebaseAnalyticsAdapter : public IAnalysisPorts {
public:
    void Initialize() override;
    void SendData(const QString& eventName, const TextMap& parameters) override;
    void SendPurchaseEvent(const Platform::AnalyticsParameters& parameters) override;

    static Platform::AnalyticsParameters ConvertToFirebaseParameter(const TextMap& parameters);
};

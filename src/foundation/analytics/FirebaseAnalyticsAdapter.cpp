/*
 * Forwards events and purchases to the platform's analytics object, turning an event's text map
 * into the name and value pairs that LogEvent takes. Purchase parameters arrive in that form
 * already and pass through unchanged.
 */
#include "foundation/analytics/FirebaseAnalyticsAdapter.h"

#include "foundation/log/Log.h"
#include "platform/Device.h"

void FirebaseAnalyticsAdapter::Initialize() {
    Log::Information("Firebase Build Successfully");
    // Runs of the development editor leave the collection setting as it is.
    if (!Platform::Device::Get().IsEditor())
        Platform::Analytics::Get().SetCollectionEnabled(true);
}

void FirebaseAnalyticsAdapter::SendData(const QString& eventName, const TextMap& parameters) {
    Platform::Analytics::Get().LogEvent(eventName, ConvertToFirebaseParameter(parameters));
}

void FirebaseAnalyticsAdapter::SendPurchaseEvent(const Platform::AnalyticsParameters& parameters) {
    Platform::Analytics::Get().LogPurchase(parameters);
}

Platform::AnalyticsParameters FirebaseAnalyticsAdapter::ConvertToFirebaseParameter(const TextMap& parameters) {
    Platform::AnalyticsParameters converted;
    for (const auto& [name, value] : parameters)
        converted.push_back({name, value});
    return converted;
}

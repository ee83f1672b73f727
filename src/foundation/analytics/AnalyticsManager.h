#pragma once

#include "foundation/analytics/Analytics.h"
#include "foundation/analytics/MetrixAnalyticsAdapter.h"
#include "foundation/core/PersistentSingleton.h"
#include "foundation/text/TextOf.h"

/// Hands every analytics event of the app to each port. Write numbers and flags with TextOf:
///
///     AnalyticsManager::Instance()->SendEvent(Analytics::WordHint, {{Analytics::HintCost, TextOf(price)}});
class AnalyticsManager : public PersistentSingleton<AnalyticsManager> {
public:
    /// Sends nothing inside the development editor.
    void SendEvent(const QString& eventName, const TextMap& parameters = {});
    /// Goes to the first port only, also inside the editor.
    void SendPurchaseEvent(const Platform::AnalyticsParameters& parameters);

    void SendMetrixEvent(const QString& eventToken, const TextMap& parameters = {});
    void SendMetrixPurchase(const QString& orderId, int price);

    /// Who is playing; nothing while nobody is signed in.
    static std::optional<TextMap> GetTutorialCommonData();

protected:
    void Initialize() override;

private:
    std::vector<std::unique_ptr<IAnalysisPorts>> analysisPorts;
    MetrixAnalyticsAdapter metrixAnalytics;
};

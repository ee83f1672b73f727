/*
 * Builds its list of ports once and hands each general event to the whole list, while purchases
 * and Metrix calls take routes of their own. Initialize must run before the first purchase,
 * because SendPurchaseEvent reads the front of a list that is empty until then.
 */
#include "foundation/analytics/AnalyticsManager.h"

#include "foundation/analytics/FirebaseAnalyticsAdapter.h"
#include "foundation/core/PlayerIdentity.h"
#include "platform/Device.h"
#include "platform/core/Checked.h"

void AnalyticsManager::Initialize() {
    // Position matters: SendPurchaseEvent picks its port by index 0, so a port added ahead of this
    // one would receive the purchases instead.
    analysisPorts.push_back(std::make_unique<FirebaseAnalyticsAdapter>());
    for (const auto& port : analysisPorts)
        port->Initialize();
}

void AnalyticsManager::SendEvent(const QString& eventName, const TextMap& parameters) {
    if (Platform::Device::Get().IsEditor())
        return;
    for (const auto& port : analysisPorts)
        port->SendData(eventName, parameters);
}

void AnalyticsManager::SendPurchaseEvent(const Platform::AnalyticsParameters& parameters) {
    At(analysisPorts, 0)->SendPurchaseEvent(parameters);
}

void AnalyticsManager::SendMetrixEvent(const QString& eventToken, const TextMap& parameters) {
    metrixAnalytics.SendData(eventToken, parameters);
}

void AnalyticsManager::SendMetrixPurchase(const QString& orderId, int price) {
    metrixAnalytics.SendPurchaseEvent(orderId, price);
}

std::optional<TextMap> AnalyticsManager::GetTutorialCommonData() {
    // A missing player and one without a user both give nullopt, so callers can't tell the two
    // apart.
    const PlayerIdentity* player = PlayerIdentity::Find();
    if (!player || !player->HasUser())
        return std::nullopt;
    return TextMap{
        {"Account ID", TextOf(player->UserId())},  {"Name", player->DisplayName()},
        {"Cup", TextOf(player->TotalCups())},      {"Level", TextOf(player->Level())},
        {"Current Coin", TextOf(player->Coins())},
    };
}

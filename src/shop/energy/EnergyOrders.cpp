#include "shop/energy/EnergyOrders.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/log/Log.h"
#include "foundation/ui/UIManager.h"
#include "platform/Crypto.h"
#include "platform/Preferences.h"
#include "platform/core/Checked.h"
#include "server/assets/AssetService.h"
#include "server/errors/RestClientException.h"
#include "shop/energy/EnergyPopUp.h"
#include "shop/payment/Checkout.h"
#include "shop/store/StoreManager.h"

namespace Tessaron::UI::EnergyOrders {

using Platform::Preferences;
using Server::StoreManager;
using ServiceApi::Exceptions::ConflictException;
using ServiceApi::Exceptions::HttpClientErrorException;
using ServiceApi::Exceptions::NoAnswerException;

namespace {

int UserId() {
    return Service::Profile::ProfileService::Instance()->UserId();
}

/// The same for every attempt until one is judged, also across restarts, so that the store books only one.
QString PendingReference(const QString& key) {
    if (Preferences::Get().GetString(key).isEmpty())
        Preferences::Get().SetString(key, Platform::Crypto::NewGuid());
    return Preferences::Get().GetString(key);
}

Task<> Send(ProductData package, QString reference) {
    if (package.title == EnergyPopUp::PurchaseType_Ads) {
        co_await StoreManager::Instance()->CreateRewardPurchaseOrder(
            {.referenceCode = reference, .productIds = {package.id}, .userId = UserId()});
        co_return;
    }
    const auto price = InAppPurchase::Checkout::PriceIn(package, Server::Model::CurrencyType::COIN);
    co_await StoreManager::Instance()->CreatePurchaseOrder({.referenceNumber = reference,
                                                            .currency = NameOf(Server::Model::CurrencyType::COIN),
                                                            .price = Required(price, "coin price"),
                                                            .productId = package.id,
                                                            .userId = UserId()});
}

/// Frees the reference once the store has judged the order. Another attempt may have judged it first and a new order
/// taken the key since: that one's reference stays, or its retry would be booked anew.
Task<> Judged(ProductData package) {
    const QString reference = PendingReference(package.title);
    const auto release = [&] {
        if (Preferences::Get().GetString(package.title) == reference)
            Preferences::Get().DeleteKey(package.title);
    };
    try {
        co_await Send(package, reference);
    } catch (const ConflictException& conflict) {
        // A duplicate means that an earlier attempt went through and its answer was lost.
        if (!conflict.Is(Exceptions::BusinessErrorType::DUPLICATE_REQUEST)) {
            if (!conflict.unanswered)
                release();
            throw;
        }
    } catch (const HttpClientErrorException& refusal) {
        if (!refusal.unanswered)
            release();
        throw;
    }
    release();
}

} // namespace

bool IsKept(const QString& title) {
    return !Preferences::Get().GetString(title).isEmpty();
}

Task<> Place(ProductData package) {
    // An order whose answer never came is asked for once more under its reference, which the store answers as a
    // duplicate when it had booked it.
    try {
        co_await Judged(package);
        co_return;
    } catch (const NoAnswerException& error) {
        Log::Warning("No answer to an energy order, asking again: {Error}", error);
    }
    co_await Judged(package);
}

Task<bool> SettleKept() {
    const std::array kinds{EnergyPopUp::PurchaseType_CoinSpent, EnergyPopUp::PurchaseType_UnlimitedEnergy,
                           EnergyPopUp::PurchaseType_Ads};
    if (std::ranges::none_of(kinds, [](const char* kind) { return IsKept(kind); }))
        co_return true;
    bool booked = false;
    bool unanswered = false;
    try {
        for (const auto& package : co_await StoreManager::Instance()->GetEnergyShopPackages()) {
            const bool isEnergy = std::ranges::any_of(kinds, [&](const char* kind) { return package.title == kind; });
            if (!isEnergy || !IsKept(package.title))
                continue;
            try {
                co_await Place(package);
                booked = true;
            } catch (const NoAnswerException& error) {
                Log::Warning("The kept order of {Kind} is still unanswered: {Error}", package.title, error);
                unanswered = true;
            } catch (const std::exception& error) {
                Log::Warning("The kept order of {Kind} failed: {Error}", package.title, error);
            }
        }
    } catch (const std::exception& error) {
        Log::Warning("Cannot settle the kept energy orders: {Error}", error);
        co_return false;
    }
    if (booked) {
        co_await Service::Asset::AssetService::Instance()->GetUserEnergy(UserId());
        co_await InAppPurchase::Checkout::ReloadBalance();
        co_await InAppPurchase::Checkout::WhenSeen([] { UIManager::Instance()->PurchaseSuccess(); });
    }
    co_return !unanswered;
}

} // namespace Tessaron::UI::EnergyOrders

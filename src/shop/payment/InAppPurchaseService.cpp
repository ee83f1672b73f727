/*
 * Owns the one payment module, creates it on first use and passes its events on, so that screens
 * can subscribe to the service without knowing the module. Start initializes it and arranges the
 * disconnect on quitting. Purchases go through only when the module is initialized; otherwise the
 * player sees a toast.
 */
#include "shop/payment/InAppPurchaseService.h"

#include "foundation/core/ActionScheduler.h"
#include "foundation/log/Log.h"
#include "foundation/text/Localize.h"
#include "foundation/util/ToastHelper.h"
#include "platform/Device.h"
#include "shop/payment/InAppPurchaseFactory.h"

namespace InAppPurchase::Service {

namespace {

constexpr double InitializeFailedToastDelay = 6;

void ShowStoreUnavailable() {
    ToastPlugin::ToastHelper::ShowToast(
        LocalizePositional("MESSAGE_UI_STORE_INITIALIZE_FAILED", {Localize("TITLE_UI_CAFEBAZAAR")}), true);
}

} // namespace

InAppPurchaseService::~InAppPurchaseService() {
    // Destroy runs while the module still exists; the unique_ptr releases it only after this body.
    // The module is null if Initialize never ran.
    if (_currentIapModule)
        _currentIapModule->Destroy();
}

void InAppPurchaseService::Start() {
    Initialize();
    Platform::Device::Get().OnQuitting.Add(this, [this] { Disconnect(); });
}

void InAppPurchaseService::Initialize() {
    // The module is created and wired only once, so a repeated Initialize does not double the
    // relays. They are added before the module initializes, so an event raised during that step
    // already reaches the listeners.
    if (!_currentIapModule) {
        _currentIapModule = Factories::InAppPurchaseFactory().Create();
        RelayEvents();
    }
    // The product list is empty; the web gateway module ignores it, as each order brings its own
    // price and product.
    _currentIapModule->Initialize({});
}

void InAppPurchaseService::RelayEvents() {
    _currentIapModule->InitializeFailed.Add(this, [this](const auto& args) {
        InitializeFailed.Raise(args);
        Log::Warning("IAP OnInitializeFailed");
        // Listeners hear of the failure at once, while the toast waits for the delay.
        ActionScheduler::Instance()->CallAction(ShowStoreUnavailable, InitializeFailedToastDelay);
    });
    _currentIapModule->Initialized.Add(this, [this] {
        Log::Information("<color=green> IAP OnInitialized </color>");
        Initialized.Raise();
    });
    _currentIapModule->PurchaseFailed.Add(this, [this](const auto& args) {
        Log::Warning(" IAP OnPurchaseFailed");
        PurchaseFailed.Raise(args);
    });
    // This relay is what completes Checkout::PayWithMoney: the arguments pass unchanged, so the
    // product code it compares is the one the module raised.
    _currentIapModule->PurchaseSucceeded.Add(this, [this](const auto& args) {
        Log::Information("<color=green> IAP OnPurchaseSucceeded </color>");
        PurchaseSucceeded.Raise(args);
    });
    _currentIapModule->ReceiptValidating.Add(this, [this](const auto& args) {
        Log::Information("<color=green> OnReceiptValidating </color>");
        ReceiptValidating.Raise(args);
    });
}

void InAppPurchaseService::Purchase(Models::PurchaseRequestData order) {
    // An order turned away here raises no event, not even PurchaseFailed, so a screen must not
    // count on one to end its waiting state.
    if (IsInitialized()) {
        _currentIapModule->Purchase(std::move(order));
        return;
    }
    ShowStoreUnavailable();
    Log::Warning("Current IAP module is null = {0} or not initialized = {1}", !_currentIapModule, IsInitialized());
}

void InAppPurchaseService::Disconnect() {
    Log::Warning("Disconnect IAP Module");
    if (_currentIapModule)
        _currentIapModule->Disconnect();
}

} // namespace InAppPurchase::Service

#pragma once

#include "foundation/core/SceneSingleton.h"
#include "foundation/util/BuildSwitcher.h"
#include "platform/scene/Component.h"
#include "shop/payment/InAppPurchaseModule.h"

namespace InAppPurchase::Service {

/// Buying with real money, as the screens see it.
class IInAppPurchaseSystem : public EventArguments::PurchaseEvents {
public:
    virtual ~IInAppPurchaseSystem() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    /// A payment that is abandoned raises no event.
    virtual void Purchase(Models::PurchaseRequestData order) = 0;
    virtual void Disconnect() = 0;
};

/// The main scene's front for its payment module. Screens use it through Checkout.
class InAppPurchaseService : public Component,
                             public IInAppPurchaseSystem,
                             public SceneSingleton<InAppPurchaseService> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;
    ~InAppPurchaseService() override;

    static ConstantsEnums::AppStore Store() { return BuildSwitcher::Store(); }

    bool IsInitialized() const override { return _currentIapModule && _currentIapModule->IsInitialized(); }
    void Initialize() override;
    void Purchase(Models::PurchaseRequestData order) override;
    void Disconnect() override;

private:
    void Start() override;
    void RelayEvents();

    std::unique_ptr<Modules::InAppPurchaseModule> _currentIapModule;
};

} // namespace InAppPurchase::Service

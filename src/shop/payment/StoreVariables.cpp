/*
 * Copies the store links from the deployment settings when constructed, and picks one by the
 * build's store.
 */
#include "shop/payment/StoreVariables.h"

#include "foundation/util/BuildSwitcher.h"
#include "platform/core/Lifetime.h"
#include "server/settings/DeploymentSettings.h"

using InAppPurchase::ConstantsEnums::AppStore;

// Later changes to the settings do not reach an object that already exists.
StoreVariables::StoreVariables() {
    const auto& store = Tessaron::Server::DeploymentSettings::Get().store;
    mBazaarStoreLink = store.bazaarLink;
    mMyketStoreLink = store.myketLink;
    mGoogleStoreLink = store.googleLink;
}

StoreVariables* StoreVariables::Instance() {
    return &PerProcess<StoreVariables>();
}

QString StoreVariables::GetStoreLink() const {
    switch (BuildSwitcher::Store()) {
    case AppStore::CafeBazaar:
        return mBazaarStoreLink;
    case AppStore::Myket:
        return mMyketStoreLink;
    // Every store other than the two above gets the Google link.
    default:
        return mGoogleStoreLink;
    }
}

#pragma once

#include <QString>

/// The app's page in each store, as the deployment names them.
class StoreVariables {
public:
    StoreVariables();

    /// The object that DataBase::storeVariables points at.
    static StoreVariables* Instance();

    /// The page in the store that this build is made for.
    QString GetStoreLink() const;

    QString mBazaarStoreLink;
    QString mMyketStoreLink;
    QString mGoogleStoreLink;
};

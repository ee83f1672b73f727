#pragma once

#include <QStringList>

namespace InAppPurchase::ConstantsEnums {

/// The store that a build is made for. Its name (NameOf) is the provider of money orders.
enum class AppStore { CafeBazaar = 1, Myket = 3, GooglePlay = 4 };

// What JSON_ENUM would declare, but for the gaps between the values.
inline QStringList EnumNames(AppStore) {
    return {"0", "CafeBazaar", "2", "Myket", "GooglePlay"};
}

} // namespace InAppPurchase::ConstantsEnums

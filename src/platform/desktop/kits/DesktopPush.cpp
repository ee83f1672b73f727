/*
 * Makes a random token at the first request and returns the stored one from then on.
 */
#include "platform/desktop/kits/DesktopPush.h"

#include "platform/Crypto.h"
#include "platform/ProtectedStorage.h"

namespace Platform {

Task<QString> DesktopPush::GetToken() {
    constexpr auto TokenKey = "DesktopPushToken";
    ProtectedStorage& storage = ProtectedStorage::Get();
    if (!storage.HasKey(TokenKey)) {
        storage.SetString(TokenKey, Crypto::NewGuid());
        // Raised only for a new token, and after storing it, so a handler that calls GetToken
        // finds this one.
        OnTokenReceived.Raise(storage.GetString(TokenKey));
    }
    co_return storage.GetString(TokenKey);
}

} // namespace Platform

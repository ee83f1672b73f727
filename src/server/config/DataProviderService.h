#pragma once

#include "foundation/core/Singleton.h"
#include "platform/core/JsonRecord.h"

namespace Tessaron::Server {

/// A cache in the preferences whose entries hold until the server announces a higher version.
class DataProviderService : public Singleton<DataProviderService> {
public:
    /// The stored value if it is current, and otherwise a fetched one, which is then stored.
    /// Failures of the two functions reach the caller and leave the cache as it was.
    template <class T>
    Task<std::optional<T>> FetchDataAsync(QString cacheKey, std::function<Task<int>()> serverFetchVersionMethod,
                                          std::function<Task<std::optional<T>>()> serverFetchMethod) {
        const int localVersion = LoadVersion(cacheKey);
        const int serverVersion = co_await serverFetchVersionMethod();
        if (localVersion >= serverVersion) {
            if (auto stored = LoadData<T>(cacheKey))
                co_return stored;
        }
        auto fetched = co_await serverFetchMethod();
        // In this order, a stop between the two only costs one more fetch.
        SaveData(cacheKey, fetched);
        SaveVersion(cacheKey, serverVersion);
        co_return fetched;
    }

    /// None when nothing is stored, or when the stored text no longer reads as a T.
    template <class T>
    std::optional<T> LoadData(const QString& key) const {
        try {
            return FromJson<std::optional<T>>(LoadJson(key));
        } catch (const JsonError&) {
            Log::Warning("Ignoring the unreadable cache entry {Key}", key);
            return std::nullopt;
        }
    }

    template <class T>
    void SaveData(const QString& key, const T& data) const {
        SaveJson(key, ToJson(data));
    }

private:
    static Json LoadJson(const QString& key);
    static void SaveJson(const QString& key, const Json& json);
    static int LoadVersion(const QString& key);
    static void SaveVersion(const QString& key, int version);
};

} // namespace Tessaron::Server

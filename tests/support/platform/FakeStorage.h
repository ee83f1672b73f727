/*
 * Keeps the app's stored values in maps that a test can fill or inspect directly. Preferences hold
 * numbers and texts under one set of keys, and protected storage holds texts only. The third
 * storage reports that nothing is unreadable, so the app goes its ordinary way.
 */
#pragma once

#include "platform/Preferences.h"
#include "platform/ProtectedStorage.h"
#include "platform/UnreadableStorage.h"

#include <map>
#include <variant>

class FakePreferences : public Platform::Preferences {
public:
    int GetInt(const QString& key, int fallback = 0) const override { return Read(key, fallback); }
    // Replaces whatever the key held, even a text, since both types share the key.
    void SetInt(const QString& key, int value) override { values[key] = value; }
    QString GetString(const QString& key, const QString& fallback = {}) const override { return Read(key, fallback); }
    void SetString(const QString& key, const QString& value) override { values[key] = value; }
    bool HasKey(const QString& key) const override { return values.contains(key); }
    void DeleteKey(const QString& key) override { values.erase(key); }

    std::map<QString, std::variant<int, QString>> values;

private:
    template <class T>
    T Read(const QString& key, const T& fallback) const {
        // The type must match as well as the key. After SetString("a", "5"), GetInt("a", 7) finds
        // no number and gives 7. The text is not converted.
        const T* value = HasKey(key) ? std::get_if<T>(&values.at(key)) : nullptr;
        return value ? *value : fallback;
    }
};

class FakeProtectedStorage : public Platform::ProtectedStorage {
public:
    // A missing key and a stored empty text look alike here; HasKey tells them apart.
    QString GetString(const QString& key) const override { return HasKey(key) ? values.at(key) : QString(); }
    bool SetString(const QString& key, const QString& value) override {
        // The value is stored before the result is known, so after a failed write it can still be
        // read back.
        values[key] = value;
        return !isDiskFull;
    }
    bool HasKey(const QString& key) const override { return values.contains(key); }
    void DeleteKey(const QString& key) override { values.erase(key); }

    std::map<QString, QString> values;
    /// Values are kept in memory, but none reaches the disk.
    bool isDiskFull = false;
};

/// Everything stored can be read. Tests of what cannot be read use the desktop's storage.
class ReadableStorage : public Platform::UnreadableStorage {
public:
    bool IsEmpty() const override { return true; }
    bool MayHold(const QStringList&) const override { return false; }
    Platform::UnreadableCause Cause() const override { return Platform::UnreadableCause::None; }
    Task<bool> TryAgain() override { co_return true; }
    Task<> SetAside() override { co_return; }
};

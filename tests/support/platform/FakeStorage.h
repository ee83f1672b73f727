#pragma once

#include "platform/Preferences.h"
#include "platform/ProtectedStorage.h"

#include <map>
#include <variant>

class FakePreferences : public Platform::Preferences {
public:
    int GetInt(const QString& key, int fallback = 0) const override { return Read(key, fallback); }
    void SetInt(const QString& key, int value) override { values[key] = value; }
    QString GetString(const QString& key, const QString& fallback = {}) const override { return Read(key, fallback); }
    void SetString(const QString& key, const QString& value) override { values[key] = value; }
    bool HasKey(const QString& key) const override { return values.contains(key); }
    void DeleteKey(const QString& key) override { values.erase(key); }

    std::map<QString, std::variant<int, QString>> values;

private:
    template <class T>
    T Read(const QString& key, const T& fallback) const {
        const T* value = HasKey(key) ? std::get_if<T>(&values.at(key)) : nullptr;
        return value ? *value : fallback;
    }
};

class FakeProtectedStorage : public Platform::ProtectedStorage {
public:
    QString GetString(const QString& key) const override { return HasKey(key) ? values.at(key) : QString(); }
    void SetString(const QString& key, const QString& value) override { values[key] = value; }
    bool HasKey(const QString& key) const override { return values.contains(key); }
    void DeleteKey(const QString& key) override { values.erase(key); }

    std::map<QString, QString> values;
};

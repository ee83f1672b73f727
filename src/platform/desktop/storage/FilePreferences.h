/*
 * Maps typed preferences onto one table of JSON values, in which numbers and texts share the same
 * keys. The getters check the type of what they find and give the fallback when it does not match.
 * Nothing is converted between the two.
 */
#pragma once

#include "platform/Preferences.h"
#include "platform/desktop/storage/StoredTable.h"

namespace Platform {

/// Preferences in one JSON file.
class FilePreferences : public Preferences {
public:
    explicit FilePreferences(const QString& folder) : _table(folder + "/preferences.json") {}

    int GetInt(const QString& key, int fallback = 0) const override {
        const Json value = _table.Get(key);
        // After SetString("level", "7"), GetInt("level", 1) gives 1, since a text is not parsed.
        return value.IsNumber() ? value.ToInt() : fallback;
    }
    void SetInt(const QString& key, int value) override { _table.Set(key, value); }

    QString GetString(const QString& key, const QString& fallback = {}) const override {
        const Json value = _table.Get(key);
        return value.IsText() ? value.ToText() : fallback;
    }
    void SetString(const QString& key, const QString& value) override { _table.Set(key, value); }

    // Tells nothing of the type: a getter may still give its fallback for a key that is there.
    bool HasKey(const QString& key) const override { return _table.Has(key); }
    void DeleteKey(const QString& key) override { _table.Remove(key); }

    /// The file, for when an earlier start left it unreadable.
    StoredTable& File() { return _table; }
    const StoredTable& File() const { return _table; }

private:
    StoredTable _table;
};

} // namespace Platform

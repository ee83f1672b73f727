#pragma once

#include "platform/core/Error.h"
#include "platform/core/Task.h"

#include <optional>

namespace Platform {

/// The key store is missing, or the user keeps it locked.
class KeyStoreUnavailable : public Error {
public:
    using Error::Error;
};

/// One secret in a key store. Every call may wait for the user and raise KeyStoreUnavailable.
class KeyStoreEntry {
public:
    virtual ~KeyStoreEntry() = default;

    /// Blocks: only for before the first frame.
    virtual std::optional<QByteArray> Read() const = 0;
    virtual void Write(const QByteArray& secret) const = 0;
    /// These two hold up no frame, for once the game runs.
    virtual Task<std::optional<QByteArray>> ReadLater() const = 0;
    virtual Task<> WriteLater(QByteArray secret) const = 0;
};

/// An entry of the desktop's key store.
class SystemKeyStoreEntry : public KeyStoreEntry {
public:
    explicit SystemKeyStoreEntry(QString name) : _name(std::move(name)) {}

    std::optional<QByteArray> Read() const override;
    void Write(const QByteArray& secret) const override;
    Task<std::optional<QByteArray>> ReadLater() const override;
    Task<> WriteLater(QByteArray secret) const override;

private:
    QString _name;
};

} // namespace Platform

/*
 * Keeps one secret in memory; the coroutine forms go through Read and Write, so a locked entry
 * makes them fail with the same exception.
 */
#pragma once

#include "platform/desktop/storage/KeyStore.h"

/// A key store entry that the test can lock, empty or fill.
struct MemoryKeyEntry : Platform::KeyStoreEntry {
    std::optional<QByteArray> Read() const override {
        if (!isAvailable)
            throw Platform::KeyStoreUnavailable("locked");
        return secret;
    }
    void Write(const QByteArray& value) const override {
        if (!isAvailable)
            throw Platform::KeyStoreUnavailable("locked");
        secret = value;
    }
    Task<std::optional<QByteArray>> ReadLater() const override { co_return Read(); }
    Task<> WriteLater(QByteArray value) const override {
        Write(value);
        co_return;
    }

    bool isAvailable = true;
    // Mutable because Write is const; without a value, nothing is stored.
    mutable std::optional<QByteArray> secret;
};

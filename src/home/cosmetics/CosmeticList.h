#pragma once

#include "home/cosmetics/Cosmetic.h"
#include "platform/core/Task.h"

/// One catalogue of cosmetics. Codes are compared without regard to letter case.
class CosmeticList {
public:
    /// Joins the store's products of one type with the authored entries; a product without one is left out.
    static Task<CosmeticList> Fetch(Tessaron::Server::Model::AssetType type, std::vector<CosmeticData> authored);

    /// Null when no entry has that code.
    CosmeticRef Find(const QString& code) const;

    /// What the player owns comes first, best grade first; the rest follows in the order that it unlocks.
    void Sort();

    void Unlock(const QString& code) const;
    /// Hands over the free entries whose level the player has reached.
    void UnlockFreeItems() const;
    /// The codes of the free entries that exactly this level unlocks.
    std::vector<QString> UnlockedAt(int level) const;

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() { _items.clear(); }

private:
    std::vector<CosmeticRef> _items;
};

#pragma once

#include "shop/store/ProductData.h"

/// A product of the store that the player may own.
struct ShopItemsModel : Tessaron::Server::Model::ProductData {
    bool bought = false;
    /// Ordered with coins, and the store's answer was lost: neither offered again nor owned until the line answers.
    bool checking = false;

    void SetBought(bool owned) { bought = owned; }
    /// Free items are the player's from their unlock level on. One that came without a price list is not.
    bool IsFree() const { return prices && prices->empty(); }
};

#pragma once

#include "server/assets/AssetType.h"

namespace Tessaron::Server::Model {

/// Real money, priced in Toman, or the game's coins.
enum class CurrencyType { IRR, COIN };
JSON_ENUM(CurrencyType, IRR, COIN)

enum class PurchaseAction {
    INCREASE_ASSET_VALUE,
    PURCHASE_STATIC_ASSET,
    INCREASE_ASSET_VALUE_ADS,
    ACTIVATE_UNLIMITED_MODE,
    COMPOSITE,
};
JSON_ENUM(PurchaseAction, INCREASE_ASSET_VALUE, PURCHASE_STATIC_ASSET, INCREASE_ASSET_VALUE_ADS,
          ACTIVATE_UNLIMITED_MODE, COMPOSITE)

struct PriceData {
    CurrencyType currency{};
    int price = 0;
    JSON_FIELDS(currency, price)
};

struct PromotionData {
    int id = 0;
    /// As the server wrote it; the game never reads it.
    Json endDate;
    int discount = 0;
    int requiredPurchaseCount = 0;
    /// The offer shows until the player has bought it this often.
    int allowedPurchaseCount = 0;
    JSON_FIELDS(id, endDate, discount, requiredPurchaseCount, allowedPurchaseCount)
};

/// A product of the store.
struct ProductData {
    int id = 0;
    QString code;
    /// For a chat phrase, the phrase itself.
    QString title;
    QString description;
    PurchaseAction action{};
    /// The amount that it grants.
    int actionValue = 0;
    AssetType assetType{};
    /// The address of its picture.
    QString image;
    int unlockLevel = 0;
    bool enabled = false;
    /// Empty or absent, it is free from its level on. Only an empty list hands it over at a level-up.
    std::optional<std::vector<PriceData>> prices;
    std::vector<PromotionData> promotions;
    /// The parts of a composite product.
    std::vector<ProductData> components;
    JSON_FIELDS(id, code, title, description, action, actionValue, assetType, image, unlockLevel, enabled, prices,
                promotions, components)

    const std::vector<PriceData>& PriceList() const {
        static const std::vector<PriceData> none;
        return prices ? *prices : none;
    }
};

/// One number for the whole catalogue.
struct ProductDataVersion {
    int version = 0;
    JSON_FIELDS(version)
};

} // namespace Tessaron::Server::Model

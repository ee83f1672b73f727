#include "devserver/store/Catalogue.h"

#include "devserver/core/Numbers.h"
#include "devserver/core/World.h"

#include <span>

namespace DevServer {
namespace {

struct Cosmetic {
    int level = 1;
    int coins = 0;
    int toman = 0;
    const char* phrase = nullptr;
};

// Each table is numbered from 1: unlock level, coin price, money price.
constexpr Cosmetic Avatars[] = {
    {1},       {1},       {1},       {1},      {1},           {1},           {2},
    {3},       {4},       {5},       {7},      {9},           {1, 150},      {1, 200},
    {1, 300},  {2, 400},  {4, 600},  {6, 900}, {1, 0, 19000}, {3, 0, 29000}, {1, 800, 25000},
    {1, 1000}, {1, 1500}, {1, 2000},
};

constexpr Cosmetic Emoji[] = {
    {1},      {1},      {1},      {1},          {1}, {2},      {4},      {6},
    {1, 100}, {1, 200}, {3, 300}, {1, 0, 9000}, {1}, {1, 500}, {1, 600}, {5, 800},
};

constexpr Cosmetic Phrases[] = {
    {1, 0, 0, "سلام!"},
    {1, 0, 0, "آفرین!"},
    {1, 0, 0, "موفق باشی"},
    {1, 0, 0, "بازی خوبی بود"},
    {3, 0, 0, "چه کلمه‌ای!"},
    {5, 0, 0, "زود باش دیگه!"},
    {1, 100, 0, "دمت گرم"},
    {1, 150, 0, "ای وای!"},
    {4, 250, 0, "دارم میام!"},
    {1, 0, 9000, "قلعه‌ت رو بپا!"},
    {1, 400, 0, "کم نمیارم"},
    {1, 500, 0, "یه دست دیگه؟"},
};

void AddCosmetics(std::vector<Product>& products, const QString& type, int firstId, std::span<const Cosmetic> items,
                  const QString& title) {
    int index = 0;
    for (const Cosmetic& item : items) {
        products.push_back({.id = firstId + index,
                            .code = QString("%1_%2").arg(type).arg(index + 1),
                            .tags = {type},
                            .title = item.phrase ? item.phrase : title,
                            .assetType = type,
                            .action = "PURCHASE_STATIC_ASSET",
                            .unlockLevel = item.level,
                            .coinPrice = item.coins,
                            .tomanPrice = item.toman});
        ++index;
    }
}

Product Coins(int id, int coins) {
    return {.id = id,
            .code = QString("COINS_%1").arg(coins),
            .title = Grouped(coins) + " سکه",
            .assetType = "COIN",
            .action = "INCREASE_ASSET_VALUE",
            .amount = coins,
            .picture = "coins-1"};
}

Product CoinPackage(int id, int coins, int toman, const QString& picture, const QString& description = {}) {
    Product product = Coins(id, coins);
    product.tags = {"shop-coin-packages"};
    product.description = description;
    product.picture = picture;
    product.tomanPrice = toman;
    return product;
}

/// The energy shop finds its packages by title.
Product EnergyPackage(int id, const QString& title, const QString& action, int amount, int coins,
                      const QString& description = {}) {
    return {.id = id,
            .code = "ENERGY_" + title,
            .tags = {"ENERGY-SHOP-PAGE"},
            .title = title,
            .description = description,
            .assetType = "ENERGY",
            .action = action,
            .amount = amount,
            .coinPrice = coins};
}

Product Award(int id, const QString& code, const QString& picture, const QString& title, bool isForLeague = false) {
    return {.id = id,
            .code = code,
            .tags = isForLeague ? QStringList{"awards", "league-rewards"} : QStringList{"awards"},
            .title = title,
            .description = title,
            .assetType = "AWARD",
            .action = "INCREASE_ASSET_VALUE",
            .amount = 1,
            .picture = picture};
}

std::vector<Product> MakeCatalogue() {
    std::vector<Product> products = {
        CoinPackage(301, 500, 15000, "coins-1"),
        CoinPackage(302, 1200, 29000, "coins-2"),
        CoinPackage(303, 3000, 59000, "coins-3", "پرفروش"),
        CoinPackage(304, 7000, 119000, "coins-4"),
        CoinPackage(305, 20000, 279000, "coins-5", "به‌صرفه"),
        Coins(311, 300),
        Coins(312, 2000),
        EnergyPackage(401, "COIN_SPENT", "INCREASE_ASSET_VALUE", 5, 100),
        EnergyPackage(402, "ADS", "INCREASE_ASSET_VALUE_ADS", Economy().videoEnergy, 0),
        EnergyPackage(403, "UNLIMITED_ENERGY", "ACTIVATE_UNLIMITED_MODE", 60, 250, "یک ساعت"),
        {.id = 411,
         .code = "ENERGY_HALF_HOUR",
         .title = "نیم ساعت انرژی نامحدود",
         .assetType = "ENERGY",
         .action = "ACTIVATE_UNLIMITED_MODE",
         .amount = 30},
        Award(501, "AWARD_LEAGUE_1", "cup-gold", "قهرمان لیگ", true),
        Award(502, "AWARD_LEAGUE_2", "cup-silver", "نفر دوم لیگ", true),
        Award(503, "AWARD_LEAGUE_3", "cup-bronze", "نفر سوم لیگ", true),
        Award(504, "AWARD_CHALLENGE", "cup-turquoise", "جام چالش"),
        Award(505, "AWARD_SUPPORTER", "cup-ruby", "جام حامی"),
        // Its picture shows these contents and this price.
        {.id = 601,
         .code = "OFFER_STARTER",
         .tags = {"offer"},
         .title = "پیشنهاد ویژه",
         .assetType = "COIN",
         .action = "COMPOSITE",
         .picture = "offer",
         .tomanPrice = 39000,
         .purchaseLimit = 1,
         .components = {"COINS_2000", "AVATAR_24", "ENERGY_HALF_HOUR", "EMOJI_16"}},
    };
    // The tutorial takes an emoji's product id for its index among the app's pictures.
    AddCosmetics(products, "EMOJI", 0, Emoji, "ایموجی");
    AddCosmetics(products, "AVATAR", 101, Avatars, "آواتار");
    AddCosmetics(products, "CHAT", 201, Phrases, {});
    return products;
}

void GrantEnergy(World& world, Account& player, const Product& product) {
    Energy& energy = world.CurrentEnergy(player);
    if (product.action == u"ACTIVATE_UNLIMITED_MODE")
        energy.unlimitedUntil = std::max(energy.unlimitedUntil, world.Now()) + product.amount * Minute;
    else
        energy.value += product.amount;
}

} // namespace

const std::vector<Product>& Catalogue() {
    static const std::vector<Product> products = MakeCatalogue();
    return products;
}

const Product* FindProduct(int id) {
    const auto found = std::ranges::find(Catalogue(), id, &Product::id);
    return found == Catalogue().end() ? nullptr : &*found;
}

const Product* FindProduct(const QString& code) {
    const auto found = std::ranges::find(Catalogue(), code.toUpper(), &Product::code);
    return found == Catalogue().end() ? nullptr : &*found;
}

bool Owns(const World& world, const Account& player, const Product& product) {
    const bool isFree = product.action == u"PURCHASE_STATIC_ASSET" && product.coinPrice == 0 && product.tomanPrice == 0;
    return player.items.contains(product.code) || (isFree && world.economy.Level(player.xp) >= product.unlockLevel);
}

void Grant(World& world, Account& player, const Product& product) {
    if (product.action == u"COMPOSITE") {
        for (const QString& code : product.components)
            Grant(world, player, *FindProduct(code));
    } else if (product.assetType == u"COIN") {
        player.coins += product.amount;
    } else if (product.assetType == u"ENERGY") {
        GrantEnergy(world, player, product);
    } else if (product.assetType == u"AWARD") {
        player.awards[product.code] += product.amount;
    } else {
        player.items.insert(product.code);
    }
}

} // namespace DevServer

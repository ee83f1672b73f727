#pragma once

#include <QStringList>

#include <vector>

namespace DevServer {

class World;
struct Account;

struct Product {
    int id = 0;
    QString code;
    /// The lists that it appears in; none for what is only ever part of an offer or a reward.
    QStringList tags = {};
    QString title = {};
    QString description = {};
    QString assetType = {};
    QString action = {};
    /// Coins, energy units, or minutes of unlimited energy.
    int amount = 0;
    QString picture = {};
    int unlockLevel = 1;
    /// 0 where it is not sold for that currency.
    int coinPrice = 0;
    int tomanPrice = 0;
    /// How often one player may buy it; 0 for no limit.
    int purchaseLimit = 0;
    /// The codes of an offer's parts.
    QStringList components = {};
};

const std::vector<Product>& Catalogue();
const Product* FindProduct(int id);
/// Ignores letter case, as the client does.
const Product* FindProduct(const QString& code);

/// Whether the player has a cosmetic: bought, won, or free at the player's level.
bool Owns(const World& world, const Account& player, const Product& product);
/// Gives the player what the product holds.
void Grant(World& world, Account& player, const Product& product);

} // namespace DevServer

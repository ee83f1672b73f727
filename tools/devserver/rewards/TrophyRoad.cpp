/*
 * Serves a fixed table of prizes, each open from a number of cups on. Claim records a reached
 * prize on the account and pays its coins. A cosmetic takes a second step, in which
 * ConfirmCosmetic looks for the recorded claim and adds the item. List shows that same record as
 * `used`, so a cosmetic counts as used even before it is ordered.
 */
#include "devserver/rewards/TrophyRoad.h"

#include "devserver/core/ErrorCode.h"
#include "devserver/core/World.h"

namespace DevServer {
namespace {

constexpr int CoinPrize = 1;
constexpr int CosmeticPrize = 4;

// A null `cosmetic` is what marks a coin prize; the entries with a cosmetic have 0 coins.
struct Prize {
    int id;
    int cups;
    int coins;
    const char* cosmetic = nullptr;
};

constexpr Prize Road[] = {
    {1, 20, 50},     {2, 40, 0, "EMOJI_14"},   {3, 80, 100},    {4, 120, 0, "CHAT_11"},
    {5, 180, 150},   {6, 250, 0, "AVATAR_22"}, {7, 350, 200},   {8, 500, 0, "EMOJI_15"},
    {9, 700, 300},   {10, 1000, 0, "CHAT_12"}, {11, 1400, 500}, {12, 2000, 0, "AVATAR_18"},
    {13, 3000, 800}, {14, 5000, 1500},
};

Response List(const Call& call) {
    Json prizes = Json::array();
    for (const Prize& prize : Road) {
        prizes.push_back({{"id", prize.id},
                          {"cupStep", prize.cups},
                          {"type", prize.cosmetic ? CosmeticPrize : CoinPrize},
                          {"title", prize.cosmetic ? prize.cosmetic : "COIN"},
                          {"value", prize.coins},
                          {"used", call.Player().claims.roadPrizes.contains(prize.id)}});
    }
    return Envelope(prizes);
}

// The item is the player's only once it is ordered, as on the real server: a client that stops between the claim
// and its order has to order it later.
Response ConfirmCosmetic(const Call& call) {
    const QString code = call.Text("item");
    if (call.Text("purchaseType") != u"PRIZE")
        throw Malformed("only prizes are ordered here");
    Account& player = call.Player();
    // Coin prizes drop out before the comparison, as their cosmetic is null. EMOJI_14, for
    // instance, can be ordered only after prize 2, at 40 cups, was claimed.
    const bool isWon = std::ranges::any_of(Road, [&](const Prize& prize) {
        return prize.cosmetic && code == prize.cosmetic && player.claims.roadPrizes.contains(prize.id);
    });
    if (!isWon)
        return Deny(ErrorCode::NotApplicable, "the player has not won this");
    return player.items.insert(code).second ? Envelope() : Deny(ErrorCode::AlreadyGiven, "owned already");
}

} // namespace

void TrophyRoad::AddRoutes(Router& router) {
    router.Add("GET", "/api/user/prize-list", List);
    router.Add("POST", "/api/user/give-prize", Bind(this, &TrophyRoad::Claim));
    router.Add("POST", "/api/store/orders/add", ConfirmCosmetic);
}

Response TrophyRoad::Claim(const Call& call) {
    Account& player = call.Player();
    const Prize* prize = std::ranges::find(Road, call.IntText("id"), &Prize::id);
    // An unknown id gives the end of the table, which must be ruled out before the cups are read.
    // A denial here leaves no record, so the player can come back with more cups.
    if (prize == std::end(Road) || player.totalCups < prize->cups)
        return Deny(ErrorCode::NotApplicable, "the player has not reached such a prize");
    if (!player.claims.roadPrizes.insert(prize->id).second)
        return Deny(ErrorCode::AlreadyGiven, "claimed before");

    // This adds 0 for a cosmetic, which gets into `items` only through the order.
    player.coins += prize->coins;
    return Envelope(_world.UserRecord(player, true));
}

} // namespace DevServer

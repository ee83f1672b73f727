#include "devserver/store/Store.h"

#include "devserver/core/World.h"
#include "devserver/store/Assets.h"
#include "devserver/store/Catalogue.h"
#include "devserver/store/Payments.h"
#include "devserver/web/Web.h"

namespace DevServer {

DEVSERVER_JSON(Order, id, userId, reference, productCode, currency, price)

namespace {

const Product& ProductById(int id) {
    if (const Product* product = FindProduct(id))
        return *product;
    throw Refusal{404, "ENTITY_NOT_FOUND", "there is no such product"};
}

Json Prices(const Product& product) {
    Json prices = Json::array();
    if (product.tomanPrice > 0)
        prices.push_back({{"currency", "IRR"}, {"price", product.tomanPrice}});
    if (product.coinPrice > 0)
        prices.push_back({{"currency", "COIN"}, {"price", product.coinPrice}});
    return prices;
}

/// A product has at most one promotion, which shares its id.
Json Promotions(const Product& product) {
    if (product.purchaseLimit == 0)
        return Json::array();
    return Json::array({{{"id", product.id},
                         {"endDate", nullptr},
                         {"discount", 0},
                         {"requiredPurchaseCount", 0},
                         {"allowedPurchaseCount", product.purchaseLimit}}});
}

} // namespace

void Store::AddRoutes(Router& router) {
    router.Add("GET", "/store/api/products", Bind(this, &Store::Products));
    router.Add("GET", "/store/api/products/version", Bind(this, &Store::Version));
    router.Add("GET", "/store/api/purchase-orders/count", Bind(this, &Store::OrderCount));
    router.Add("POST", "/store/api/purchase-orders", Bind(this, &Store::Purchase));
    router.Add("POST", "/store/api/purchase-orders/reward", Bind(this, &Store::Reward));
}

void Store::Save(Json& state) const {
    state["orders"] = _orders;
    state["catalogueVersion"] = _version;
}

void Store::Load(const Json& state) {
    ReadIfPresent(state, "orders", _orders);
    ReadIfPresent(state, "catalogueVersion", _version);
}

Json Store::ProductJson(const Product& product) const {
    Json components = Json::array();
    for (const QString& code : product.components)
        components.push_back(ProductJson(*FindProduct(code)));
    return {{"id", product.id},
            {"code", product.code},
            {"title", product.title},
            {"description", product.description},
            {"action", product.action},
            {"actionValue", product.amount},
            {"assetType", product.assetType},
            {"image", product.picture.isEmpty() ? QString() : PictureUrl(_world.options, product.picture)},
            {"unlockLevel", product.unlockLevel},
            {"enabled", true},
            {"prices", Prices(product)},
            {"promotions", Promotions(product)},
            {"components", components}};
}

Response Store::Products(const Call& call) const {
    Json products = Json::array();
    if (call.HasQuery("ids")) {
        for (const QString& text : call.Query("ids").split(',', Qt::SkipEmptyParts)) {
            bool isNumber = false;
            const int id = text.toInt(&isNumber);
            if (!isNumber)
                throw Malformed("ids is not a list of numbers");
            if (const Product* product = FindProduct(id))
                products.push_back(ProductJson(*product));
        }
        return JsonReply(products);
    }
    const QString tag = call.Query("tag");
    for (const Product& product : Catalogue()) {
        if (product.tags.contains(tag))
            products.push_back(ProductJson(product));
    }
    return JsonReply(products);
}

Response Store::Version(const Call& /*call*/) {
    Json products = Json::array();
    for (const Product& product : Catalogue())
        products.push_back(ProductJson(product));
    return JsonReply({{"version", _version.For(products)}});
}

Response Store::OrderCount(const Call& call) const {
    call.RequireSelf(call.QueryInt("userId"));
    const Product& product = ProductById(call.QueryInt("productId"));
    if (call.QueryInt("promotionid") != product.id)
        throw Malformed("the product has no such promotion");
    const auto count = std::ranges::count_if(_orders, [&](const Order& order) {
        return order.userId == call.Player().id && order.productCode == product.code;
    });
    return JsonReply({{"purchaseCount", count}});
}

Response Store::Purchase(const Call& call) {
    call.RequireSelf(call.Int("userId"));
    Account& player = call.Player();
    const Product& product = ProductById(call.Int("productId"));
    Order order;
    order.reference = call.Text("referenceNumber");
    order.currency = call.Text("currency");
    order.price = call.Int("price");
    const bool isMoney = order.currency == u"IRR";
    if (isMoney ? call.Text("provider").isEmpty() : order.currency != u"COIN")
        throw Malformed("an order is in coins, or in money with a provider");
    // A code, where there is one, must be the product's own.
    if (const Json code = call.Body().value("code", Json()); !code.is_null() && code != Json(product.code))
        throw Malformed("that is not the product's code");

    RequireNewReference(player.id, order.reference);
    if (order.price <= 0 || order.price != (isMoney ? product.tomanPrice : product.coinPrice))
        throw Malformed("that is not the product's price");
    // What has been paid for is delivered, whatever the player's level, belongings or earlier orders.
    if (!isMoney)
        ChargeCoins(player, product);
    else if (!_payments.IsPaid(order.reference, player.id, order.price))
        throw Refusal{402, "ILLEGAL_ARGUMENT", "this price was not paid under this authority"};

    const int id = Book(player, product, order);
    return JsonReply(
        {{"id", id}, {"productId", product.id}, {"userId", player.id}, {"status", "COMPLETED"}, {"message", "OK"}},
        201);
}

Response Store::Reward(const Call& call) {
    call.RequireSelf(call.Int("userId"));
    Account& player = call.Player();
    const std::vector<int> ids = call.Ints("productIds");
    if (ids.size() != 1 || ProductById(ids.front()).action != u"INCREASE_ASSET_VALUE_ADS")
        throw Malformed("only a video's reward can be ordered");

    Order order;
    order.reference = call.Text("referenceCode");
    RequireNewReference(player.id, order.reference);
    CountEnergyVideo(_world, player);
    Book(player, ProductById(ids.front()), order);
    return EmptyReply();
}

void Store::RequireNewReference(int userId, const QString& reference) const {
    if (reference.isEmpty())
        throw Malformed("an order needs a reference");
    const auto isSame = [&](const Order& order) { return order.userId == userId && order.reference == reference; };
    if (std::ranges::any_of(_orders, isSame))
        throw Refusal{409, "DUPLICATE_REQUEST", "this reference was ordered before", "ERROR_COMMON_DUPLICATE_REQUEST"};
}

void Store::ChargeCoins(Account& player, const Product& product) {
    if (Owns(_world, player, product))
        throw Refusal{409, "DUPLICATE_REQUEST", "the player has this already", "ERROR_COMMON_DUPLICATE_REQUEST"};
    if (_world.economy.Level(player.xp) < product.unlockLevel)
        throw Refusal{409, "VALIDATION_ERROR", "the player's level is too low", "ERROR_COMMON_NOT_APPLICABLE"};
    if (!_world.SpendCoins(player, product.coinPrice))
        throw Refusal{409, "INSUFFICIENT_COIN", "not enough coins", "ERROR_COMMON_INSUFFICIENT_COIN"};
}

int Store::Book(Account& player, const Product& product, Order order) {
    Grant(_world, player, product);
    order.id = _world.NextId();
    order.userId = player.id;
    order.productCode = product.code;
    return _orders.emplace_back(std::move(order)).id;
}

} // namespace DevServer

#pragma once

#include "devserver/core/PublishedVersion.h"
#include "devserver/core/Router.h"
#include "devserver/core/Topic.h"
#include "devserver/store/Order.h"

namespace DevServer {

class Payments;
struct Product;

/// The store service: lists the products and books orders, each reference once.
class Store : public Topic {
public:
    Store(World& world, const Payments& payments) : _world(world), _payments(payments) {}

    void AddRoutes(Router& router) override;
    void Save(Json& state) const override;
    void Load(const Json& state) override;

    const std::vector<Order>& Orders() const { return _orders; }

private:
    Json ProductJson(const Product& product) const;
    Response Products(const Call& call) const;
    Response Version(const Call& call);
    Response OrderCount(const Call& call) const;
    Response Purchase(const Call& call);
    Response Reward(const Call& call);

    void RequireNewReference(int userId, const QString& reference) const;
    void ChargeCoins(Account& player, const Product& product);
    int Book(Account& player, const Product& product, Order order);

    World& _world;
    const Payments& _payments;
    std::vector<Order> _orders;
    PublishedVersion _version;
};

} // namespace DevServer

#pragma once

#include "devserver/core/Router.h"
#include "devserver/core/Topic.h"

#include <map>

namespace DevServer {

struct Payment {
    enum class Status { Open, Paid, Cancelled };

    int userId = 0;
    int rials = 0;
    Status status = Status::Open;
};

/// Creates payments, and plays the gateway on whose page they are paid or cancelled.
class Payments : public Topic {
public:
    explicit Payments(World& world) : _world(world) {}

    void AddRoutes(Router& router) override;
    void Save(Json& state) const override;
    void Load(const Json& state) override;

    bool IsPaid(const QString& authority, int userId, int toman) const;

private:
    Response Create(const Call& call);
    Response GatewayPage(const Call& call);
    Response Finish(const Call& call, Payment::Status status);
    Payment& Get(const QString& authority);

    World& _world;
    /// By authority.
    std::map<QString, Payment> _payments;
};

} // namespace DevServer

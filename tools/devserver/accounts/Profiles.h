#pragma once

#include "devserver/core/Router.h"
#include "devserver/core/Topic.h"

namespace DevServer {

/// User records, what a player may change in them, and what the app reports about itself.
class Profiles : public Topic {
public:
    explicit Profiles(World& world) : _world(world) {}

    void AddRoutes(Router& router) override;

    /// Empty until one has been uploaded.
    const QString& LastSupportLog() const { return _lastSupportLog; }

private:
    Response Info(const Call& call);
    Response Rename(const Call& call);
    Response ChangeAvatar(const Call& call);
    Response ReceiveLog(const Call& call);

    World& _world;
    QString _lastSupportLog;
};

} // namespace DevServer

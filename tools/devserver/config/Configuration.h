#pragma once

#include "devserver/core/PublishedVersion.h"
#include "devserver/core/Router.h"
#include "devserver/core/Topic.h"

#include <map>

namespace DevServer {

/// The configuration entries, the match settings, the hints and the rules, all under one version number.
class Configuration : public Topic {
public:
    explicit Configuration(World& world) : _world(world) {}

    void AddRoutes(Router& router) override;
    void Save(Json& state) const override;
    void Load(const Json& state) override;

    /// Publishes another value for an entry, until the server stops. Throws when there is no such code.
    void Override(const QString& code, const QString& value);

private:
    Json Entries() const;
    Json EntriesWithVersion();
    Json GameConfigs() const;
    Response Entry(const Call& call);

    World& _world;
    std::map<QString, QString> _overrides;
    PublishedVersion _version;
};

} // namespace DevServer

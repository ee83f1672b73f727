#pragma once

#include <QtGlobal>

#include <nlohmann/json_fwd.hpp>

namespace DevServer {

class Router;

/// One area of the server: its routes, and whatever state it keeps beside the world's.
class Topic {
public:
    Topic() = default;
    Q_DISABLE_COPY_MOVE(Topic)
    virtual ~Topic() = default;

    virtual void AddRoutes(Router& router) = 0;
    /// Fills a brand-new world; not called when saved state is loaded.
    virtual void Populate() {}
    /// Does what has fallen due by the world's clock.
    virtual void Tick() {}

    /// All topics share the one object, each under keys of its own.
    virtual void Save(nlohmann::ordered_json& /*state*/) const {}
    virtual void Load(const nlohmann::ordered_json& /*state*/) {}
};

} // namespace DevServer

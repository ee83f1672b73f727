#pragma once

#include "devserver/Server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace DevServer {

/// A server on a clock that the test moves, and a player who is signed in to it.
class ServiceTest : public testing::Test {
protected:
    struct Reply : Response {
        QJsonValue json;

        QJsonValue operator[](const QString& key) const { return json[key]; }
    };

    ServiceTest() : server(std::make_unique<Server>(options)), userId(server->AddPlayer("secret").id) {}

    Account& Player() { return server->Player(userId); }
    void Restart() { server = std::make_unique<Server>(options, server->Save()); }

    Reply Send(const Request& request) {
        const Response response = server->Handle(request);
        const QJsonDocument document = QJsonDocument::fromJson(response.body);
        return {response, document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object())};
    }

    /// As the player, to a path of the API's origin.
    Reply Send(const QByteArray& method, const QString& path, const QJsonObject& body = {}) {
        return Send({method, options.apiOrigin + path, PlayerHeaders(), QJsonDocument(body).toJson()});
    }

    Headers PlayerHeaders() {
        return {{"Content-Type", "application/json"},
                {"Authorization", "Bearer " + server->IssueToken(userId).toUtf8()}};
    }

    qint64 now = 20'000 * Day;
    Options options{.clock = [this] { return now; }};
    std::unique_ptr<Server> server;
    int userId;
};

} // namespace DevServer

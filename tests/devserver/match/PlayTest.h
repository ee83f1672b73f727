#pragma once

#include "../ServiceTest.h"
#include "devserver/core/Json.h"
#include "devserver/stage/Stage.h"

namespace DevServer {

/// A player's end of the match socket.
class TestSocket {
public:
    /// Connects, subscribes and joins the match of the run.
    TestSocket(Server& server, int playerId, const Json& run);

    /// Sends with the move index last heard, and returns the answer.
    Json Send(const char* type, const std::vector<int>& cells = {}, std::optional<int> moveIndex = {});
    void SendRaw(const QString& text) { _socket->Receive(text); }
    /// Without the key, which a run on the socket repeats only now and then.
    Json LastRun() const {
        Json run = heard.back().at("gameRunDto");
        run.erase("encryption_key");
        return run;
    }
    /// With the match key, which a later run need not repeat.
    const Json joined;

    std::vector<Json> heard;
    bool closed = false;

private:
    void SendFrame(const QString& destination, const Json& body);
    void Hear(const QString& text);

    int _playerId;
    int _gameId;
    QByteArray _key;
    std::unique_ptr<Socket> _socket;
};

/// Two players who can sign in, and the game server's routes.
class PlayTest : public ServiceTest {
protected:
    /// The reply's JSON; the request must succeed on the HTTP level.
    Json Post(int playerId, const QString& path, const Json& body = {}) {
        return Call("POST", playerId, path, Dump(body));
    }
    Json Get(int playerId, const QString& path) { return Call("GET", playerId, path, "null"); }
    Json Call(const QByteArray& method, int playerId, const QString& path, const QByteArray& body);
    Json StartGame(int playerId) { return Post(playerId, "/run/start_game/", {{"type", "3"}}); }
    Json FetchBoard(int playerId, const Json& gameId, bool withHistory = false);
    void Advance(qint64 duration);
    Stage& Backstage() { return server->Backstage(); }

    int ava = userId;
    int ben = server->AddPlayer("secret").id;
};

} // namespace DevServer

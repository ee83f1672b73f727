#pragma once

#include "devserver/Http.h"
#include "devserver/Options.h"
#include "devserver/Socket.h"
#include "devserver/core/Account.h"
#include "devserver/core/Economy.h"

#include <memory>

namespace DevServer {

/// Stands in for every server that the client talks to. It has no network and no timer of its own: whoever owns it
/// hands it requests and socket messages, and calls `Tick` as time passes.
class Server {
public:
    /// Starts a lived-in world, or continues from what `Save` returned. Throws when that state cannot be read.
    explicit Server(Options options = {}, const QByteArray& savedState = {});
    ~Server();

    Roots ClientRoots() const;

    Response Handle(const Request& request);
    std::unique_ptr<Socket> Connect(SocketPeer peer);
    /// Does what has fallen due: time-outs, the practice opponent's moves, the end of a season.
    void Tick();
    QByteArray Save() const;

    // Arranging and inspecting the world.

    /// The live account, to read or change. Throws when there is none.
    Account& Player(int userId);
    /// The ids of the accounts that can sign in, oldest first.
    std::vector<int> PlayerIds() const;
    /// `data` is a JSON object. Returns the event's id.
    int PushEvent(int userId, EventType type, const QByteArray& data = "{}", bool isPublic = false);
    /// Every access token is refused from now on; with `refreshTokensToo`, only a password gets a new one.
    void ExpireTokens(bool refreshTokensToo = false);
    const Economy& CurrentEconomy() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace DevServer

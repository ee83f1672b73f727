#pragma once

#include "devserver/Http.h"
#include "devserver/Options.h"
#include "devserver/Socket.h"
#include "devserver/core/Account.h"
#include "devserver/core/Economy.h"
#include "devserver/store/Order.h"

#include <memory>

namespace DevServer {

class Stage;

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

    /// Matches, opponents and friends: include "devserver/stage/Stage.h".
    Stage& Backstage();
    /// The live account, to read or change. Throws when there is none.
    Account& Player(int userId);
    /// The ids of the accounts that can sign in, oldest first.
    std::vector<int> PlayerIds() const;
    /// `data` is a JSON object. Returns the event's id.
    int PushEvent(int userId, EventType type, const QByteArray& data = "{}", bool isPublic = false);
    /// Every access token is refused from now on; with `refreshTokensToo`, only a password gets a new one.
    void ExpireTokens(bool refreshTokensToo = false);
    /// Prices, rewards and times, to read or change. Clients learn of a change at their next start.
    Economy& CurrentEconomy();

    /// An account that a device with this password can sign in to, with its `uuid` as the user name.
    Account& AddPlayer(const QString& password);
    /// A bearer token, for a test that acts as another player or as a web page.
    QString IssueToken(int userId);
    /// Books a random match of the shortest length as if it had been played: rewards, level-ups, challenge progress.
    void BookMatch(int userId, bool won);

    /// Publishes another value under a higher configuration version. Throws when there is no such code.
    /// "updating" = "1" announces maintenance; "version" = "2.0.0" outdates the app.
    void SetConfiguration(const QString& code, const QString& value);
    /// Does what a player does on the gateway's page, and returns the address that the page then leads to.
    QUrl FinishPayment(const QUrl& paymentUrl, bool pay);

    QString LastOneTimeCode() const;
    QString LastSupportLog() const;
    /// Of all players, oldest first.
    const std::vector<Order>& Orders() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace DevServer

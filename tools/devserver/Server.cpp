/*
 * Runs a whole backend in process, as a thin front over one shared world and the topics built on
 * it. The topics register their routes at construction, and requests then reach them through the
 * router, while sockets go straight to the match topic. Ticking and saving walk the same list of
 * topics, and the remaining calls read or change the live state directly.
 */
#include "devserver/Server.h"

#include "devserver/Topics.h"
#include "devserver/core/Router.h"
#include "devserver/stage/Stage.h"

namespace DevServer {

// Members are built in this order and destroyed in reverse. The others are made from world or
// topics, so world must stay first and stage after topics.
struct Server::State {
    explicit State(Options options) : world(std::move(options)) {}

    World world;
    Topics topics{world};
    Router router{world};
    Stage stage{topics};
};

Server::Server(Options options, const QByteArray& savedState) : _state(std::make_unique<State>(std::move(options))) {
    const std::vector<Topic*> topics = _state->topics.All();
    for (Topic* topic : topics)
        topic->AddRoutes(_state->router);

    if (savedState.isEmpty()) {
        for (Topic* topic : topics)
            topic->Populate();
        return;
    }
    // The shared world is read back first, then each topic is handed the same JSON that Save
    // filled.
    const Json saved = Json::parse(savedState.toStdString());
    _state->world.Load(saved);
    for (Topic* topic : topics)
        topic->Load(saved);
}

// Defined here because unique_ptr needs the complete State to delete it.
Server::~Server() = default;

Roots Server::ClientRoots() const {
    return _state->world.options.ClientRoots();
}

Response Server::Handle(const Request& request) {
    return _state->router.Dispatch(request);
}

std::unique_ptr<Socket> Server::Connect(SocketPeer peer) {
    return _state->topics.matches.Connect(std::move(peer));
}

void Server::Tick() {
    for (Topic* topic : _state->topics.All())
        topic->Tick();
}

QByteArray Server::Save() const {
    Json saved;
    _state->world.Save(saved);
    for (const Topic* topic : _state->topics.All())
        topic->Save(saved);
    return Dump(saved);
}

Stage& Server::Backstage() {
    return _state->stage;
}

Account& Server::Player(int userId) {
    return _state->world.accounts.at(userId);
}

std::vector<int> Server::PlayerIds() const {
    std::vector<int> ids;
    for (const auto& [id, account] : _state->world.accounts) {
        if (!account.IsInhabitant())
            ids.push_back(id);
    }
    return ids;
}

int Server::PushEvent(int userId, EventType type, const QByteArray& data, bool isPublic) {
    Account& player = Player(userId);
    const int id = _state->world.PushEvent(player, type, Json::parse(data.toStdString()), isPublic);
    // A level-up also stays open in the player's claims, under its event's id.
    if (type == EventType::LevelUp)
        player.claims.openLevelUps.insert(id);
    return id;
}

void Server::ExpireTokens(bool refreshTokensToo) {
    _state->world.accessTokens.clear();
    if (refreshTokensToo)
        _state->world.refreshTokens.clear();
}

Economy& Server::CurrentEconomy() {
    return _state->world.economy;
}

Account& Server::AddPlayer(const QString& password) {
    return _state->topics.signIn.AddPlayer(password);
}

// The lookup through Player makes an unknown id throw before a token is issued.
QString Server::IssueToken(int userId) {
    return _state->topics.signIn.IssueAccessToken(Player(userId).id);
}

void Server::BookMatch(int userId, bool won) {
    const MatchSettings& settings = CurrentEconomy().normal;
    _state->world.BookMatch(Player(userId), {.won = won, .rewards = won ? settings.Winner(0) : settings.loser});
}

void Server::SetConfiguration(const QString& code, const QString& value) {
    _state->topics.configuration.Override(code, value);
}

// The choice is posted through Handle like a client's request: for an address ending in /7 it goes
// to /7/pay or /7/cancel. The result is the reply's location, empty when the reply sets none.
QUrl Server::FinishPayment(const QUrl& paymentUrl, bool pay) {
    return Handle({.method = "POST", .url = paymentUrl.toString() + (pay ? "/pay" : "/cancel")}).location;
}

QString Server::LastOneTimeCode() const {
    return _state->topics.phones.LastCode();
}

QString Server::LastSupportLog() const {
    return _state->topics.profiles.LastSupportLog();
}

const std::vector<Order>& Server::Orders() const {
    return _state->topics.store.Orders();
}

} // namespace DevServer

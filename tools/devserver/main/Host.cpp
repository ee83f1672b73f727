/*
 * Joins the server to three loopback listeners, two timers and the files in the state folder. HTTP
 * requests from all three listeners go through Answer, while WebSockets arrive at the first one
 * and are tied to server sockets in AcceptSockets. Ticks drive the server between messages, and
 * SaveWorld writes its state whenever that has changed. Everything runs from the Qt event loop, so
 * nothing is answered until the constructor is done.
 */
#include "devserver/main/Host.h"

#include "devserver/main/Files.h"

#include <QRandomGenerator>
#include <QWebSocket>

#include <iostream>

namespace DevServer {
namespace {

using namespace std::chrono_literals;

constexpr auto DeploymentFile = "deployment.json";
constexpr auto WorldFile = "world.json";
constexpr auto SettingsFile = "settings.json";

void Print(const QString& line) {
    std::cout << "[dev server] " << line.toStdString() << '\n' << std::flush;
}

/// Whoever waits for the settings file must not find the last run's.
QDir WithoutSettings(QDir folder) {
    folder.remove(SettingsFile);
    return folder;
}

} // namespace

// The members are initialised in the order in which the class declares them, and each step needs
// the one before: the folder gives the deployment, the deployment gives the ports, and
// ServerOptions reads the origins of listeners that are already open.
Host::Host(const HostSettings& settings)
    : _folder(WithoutSettings(settings.stateFolder)), _deployment(Deployment::Load(_folder.filePath(DeploymentFile))),
      _api(_deployment.apiPort, &_deployment.certificate), _site(_deployment.sitePort),
      _outside(_deployment.outsidePort), _savedWorld(ReadFile(_folder.filePath(WorldFile))),
      _server(ServerOptions(), _savedWorld) {
    for (const auto& [code, value] : settings.overrides)
        _server.SetConfiguration(code, value);

    for (Listener* listener : {&_api, &_site, &_outside})
        listener->onRequest = [this](const Request& request) { return Answer(request); };
    _api.socketPath = QUrl(_server.ClientRoots().socketAddress).path();
    QObject::connect(&_api, &Listener::newWebSocketConnection, [this] { AcceptSockets(); });

    _tickTimer.callOnTimeout([this] { _server.Tick(); });
    _tickTimer.start(50ms);
    // Catches what ticks and socket messages change, since Answer saves after HTTP requests alone.
    _saveTimer.callOnTimeout([this] { SaveWorld(); });
    _saveTimer.start(1s);

    // A listener may have got another port than it preferred. Saving the real ones lets the next
    // start ask for them again.
    _deployment.apiPort = _api.Port();
    _deployment.sitePort = _site.Port();
    _deployment.outsidePort = _outside.Port();
    _deployment.Save(_folder.filePath(DeploymentFile));
    // Written last: once this file appears, the ports are open and the deployment is saved.
    WriteFile(_folder.filePath(SettingsFile), _deployment.ClientSettings(ServerOptions(), settings.showTutorial));
    Print("Listening at " + _api.Origin() + "; the client's settings are in " + _folder.filePath(SettingsFile));
}

Host::~Host() {
    // The handlers refer to entries of the list, so they are cut off before it is destroyed.
    for (const Connection& connection : _connections)
        connection.webSocket->disconnect(&_api);
    SaveWorld();
}

// Needs listeners that have their ports. Each call draws a new seed, so the options made for the
// settings file do not carry the running server's.
Options Host::ServerOptions() const {
    return {.apiOrigin = _api.Origin(),
            .siteOrigin = _site.Origin(),
            .outsideOrigin = _outside.Origin(),
            .clientSecret = _deployment.clientSecret,
            .seed = QRandomGenerator::system()->generate(),
            .print = Print};
}

Response Host::Answer(const Request& request) {
    Response response = _server.Handle(request);
    if (response.fault != ClientFault::None)
        Print("Refused " + request.method + " " + request.url.path() + ": " + response.body);
    // Before the client hears of it, so that no kill can take back an order or a payment.
    if (request.method != "GET")
        SaveWorld();
    return response;
}

void Host::AcceptSockets() {
    while (_api.hasPendingWebSocketConnections()) {
        // The handlers below keep this iterator, which a list leaves valid while other connections
        // come and go. Within an entry the server's socket is destroyed before the web socket that
        // its callbacks use.
        const auto connection = _connections.insert(_connections.end(), {_api.nextPendingWebSocketConnection()});
        QWebSocket* webSocket = connection->webSocket.get();
        connection->socket = _server.Connect({
            .send = [webSocket](const QString& text) { webSocket->sendTextMessage(text); },
            .close =
                [webSocket] {
                    // Put off to the event loop, so that a close asked for while a message is
                    // being handled waits until that is over. It is dropped if the web socket is
                    // gone by then.
                    QMetaObject::invokeMethod(
                        webSocket, [webSocket] { webSocket->close(); }, Qt::QueuedConnection);
                },
        });
        QObject::connect(webSocket, &QWebSocket::textMessageReceived, &_api,
                         [connection](const QString& text) { connection->socket->Receive(text); });
        // Queued, since the socket must outlive its own signal.
        QObject::connect(
            webSocket, &QWebSocket::disconnected, &_api, [this, connection] { _connections.erase(connection); },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
}

// An unchanged world costs no write. _savedWorld moves on after a successful write alone, so a
// failed one is reported and tried again at the next call.
void Host::SaveWorld() {
    const QByteArray world = _server.Save();
    if (world == _savedWorld)
        return;
    try {
        WriteFile(_folder.filePath(WorldFile), world);
        _savedWorld = world;
    } catch (const std::runtime_error& error) {
        Print(error.what());
    }
}

} // namespace DevServer

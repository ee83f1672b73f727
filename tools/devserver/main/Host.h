#pragma once

#include "devserver/Server.h"
#include "devserver/main/Deployment.h"
#include "devserver/main/Listener.h"

#include <QDir>
#include <QTimer>

#include <list>
#include <map>

namespace DevServer {

struct HostSettings {
    QDir stateFolder;
    bool showTutorial = true;
    /// Configuration values to publish in place of the usual ones, by code.
    std::map<QString, QString> overrides;
};

/// Puts a server on the network and keeps its state in a folder.
class Host {
public:
    explicit Host(const HostSettings& settings);
    ~Host();

private:
    struct Connection {
        std::unique_ptr<QWebSocket> webSocket;
        std::unique_ptr<Socket> socket;
    };

    Options ServerOptions() const;
    Response Answer(const Request& request);
    void AcceptSockets();
    void SaveWorld();

    QDir _folder;
    Deployment _deployment;
    Listener _api;
    Listener _site;
    Listener _outside;
    QByteArray _savedWorld;
    Server _server;
    std::list<Connection> _connections;
    QTimer _tickTimer;
    QTimer _saveTimer;
};

} // namespace DevServer

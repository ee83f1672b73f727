#pragma once

#include "platform/Http.h"
#include "platform/core/Json.h"
#include "platform/core/Scope.h"

#include <list>

class FakeLine;
struct FakePlatform;

namespace DevServer {
class Server;
}

/// The network between the fake device and the dev server, and everything that can go wrong on it. An answer takes
/// two frames. The test fails on a request that the server does not know or finds malformed.
///
/// A route is any part of an address, such as "/api/user/info".
///
///     wire.Once("/api/user/info").Reply(503);
///     wire.Always("/fetch_board").Delay(2).Edit([](Json& run) { run.Remove("players"); });
class Wire {
public:
    using Request = Platform::HttpRequest;
    using Response = Platform::HttpResponse;

    /// What happens to the requests of one route. The newest rule that matches counts.
    class Rule {
    public:
        /// Seconds on the way to the server, and on the way back.
        Rule& Delay(double seconds);
        Rule& DelayAnswer(double seconds);

        // The server never sees the request.
        Rule& Reply(int status, const QString& body = {});
        Rule& Answer(std::function<Response(const Request&)> answer);
        Rule& Drop();
        /// No answer until the client gives up.
        Rule& Hang();

        // The server handles the request first.
        Rule& DropAnswer();
        /// Cuts the body in half.
        Rule& Garble();
        Rule& Edit(std::function<void(Json& body)> edit);
        Rule& Spoil(std::function<void(Response& response)> spoil);

    private:
        friend class Wire;

        QString _route;
        int _usesLeft = 0;
        double _delay = 0;
        double _answerDelay = 0;
        bool _hangs = false;
        std::function<Response(const Request&)> _answer;
        std::function<void(Response&)> _spoil;
    };

    Wire(FakePlatform& platform, DevServer::Server& server);
    ~Wire();

    Rule& Once(const QString& route) { return Times(1, route); }
    Rule& Times(int count, const QString& route);
    Rule& Always(const QString& route);
    void ClearRules() { _rules.clear(); }
    /// Asked for the rule of each request that no other rule matches; none is the ordinary way.
    std::function<Rule(const Request&)> chance;

    /// No request gets through, and the socket is cut.
    void GoOffline();
    void GoOnline();
    /// Drops the open connections and refuses new ones until RestoreSocket.
    void CutSocket();
    void RestoreSocket() { _isSocketCut = false; }
    /// A poor line: each socket handshake takes so many seconds, and each frame so many on its way either way.
    void SlowSocket(double handshake, double frame) {
        _handshakeSeconds = handshake;
        _frameSeconds = frame;
    }

    /// What the app has asked for, whether or not it arrived.
    std::vector<Request> Requests(const QString& route = {}) const;
    int Count(const QString& route = {}) const;
    /// These throw when there was no such request.
    Request Last(const QString& route) const;
    Json LastBody(const QString& route) const;
    void ClearRequests();

    /// The STOMP frames of every connection so far.
    QStringList SentFrames() const;
    QStringList ReceivedFrames() const;
    /// The match messages in those frames, deciphered; with a type, only those of that type.
    std::vector<Json> SentMessages(const QString& type = {}) const;
    std::vector<Json> ReceivedMessages(const QString& type = {}) const;
    /// The key of every match that the server has described.
    QStringList MatchKeys() const;

private:
    Task<Response> Carry(Request request);
    Rule TakeRule(const Request& request);
    Response Serve(const Request& request);
    Task<> Connect(std::shared_ptr<FakeLine> line);
    /// Arrives after the frame's time on the line, in order.
    Task<> Carry(std::shared_ptr<FakeLine> line, std::function<void()> arrive);
    std::vector<Json> MessagesIn(const QStringList& frames, const QString& type) const;

    FakePlatform& _platform;
    DevServer::Server& _server;
    std::list<Rule> _rules;
    bool _isOffline = false;
    bool _isSocketCut = false;
    double _handshakeSeconds = 0;
    double _frameSeconds = 0;
    /// The key of each match that the server has described.
    OrderedMap<int, QString> _matchKeys;
    Scope _scope;
};

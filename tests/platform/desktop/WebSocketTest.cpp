/*
 * Checks the desktop web sockets against a real TLS server on the loopback interface. The fixture
 * logs what the client reports in `events` and the texts that reach the server in `heard`, so a
 * whole connection can be compared as one string such as "open error close". PumpUntil waits for a
 * condition that traffic brings about, while Advance moves time on towards the limits on silence
 * and opening. Tests of a stalled line put a proxy in between that keeps both connections up but
 * stops the bytes.
 */
#include "Loopback.h"

#include "platform/desktop/net/NetworkWebSockets.h"
#include "platform/desktop/net/Tls.h"

#include <QWebSocket>
#include <QWebSocketServer>

using namespace Platform;

namespace {

/// Passes bytes between one client and a server, or holds them back in both directions while `holding`.
class HoldingProxy : public QTcpServer {
public:
    // No port is given, so the system picks a free one and Url() reads it back.
    explicit HoldingProxy(quint16 serverPort) : _serverPort(serverPort) { listen(QHostAddress::LocalHost); }

    // The proxy does no TLS of its own. It passes the encrypted bytes on unread, so the handshake
    // runs between the client and the server behind it.
    QString Url() const { return "wss://127.0.0.1:" + QString::number(serverPort()); }

    void Hold() { _holding = true; }
    // Needs a client to have connected, as both sockets are dereferenced. The flag must fall
    // first, or Pass would go on holding the bytes.
    void Release() {
        _holding = false;
        Pass(*_client, *_server, _towardsServer);
        Pass(*_server, *_client, _towardsClient);
    }
    /// Bytes from the client that are being held back.
    qsizetype Held() const { return _towardsServer.size(); }

private:
    // Keeps a single pair of sockets: a second client would replace the first.
    void incomingConnection(qintptr descriptor) override {
        _client = std::make_unique<QTcpSocket>();
        _client->setSocketDescriptor(descriptor);
        _server = std::make_unique<QTcpSocket>();
        _server->connectToHost(QHostAddress::LocalHost, _serverPort);
        QObject::connect(_client.get(), &QTcpSocket::readyRead, [this] { Pass(*_client, *_server, _towardsServer); });
        QObject::connect(_server.get(), &QTcpSocket::readyRead, [this] { Pass(*_server, *_client, _towardsClient); });
    }

    // Bytes are taken off the socket even while holding, so Held() grows and their order is kept.
    // The exchange empties the buffer as it is written, so nothing is sent twice.
    void Pass(QTcpSocket& from, QTcpSocket& to, QByteArray& held) {
        held += from.readAll();
        if (!_holding)
            to.write(std::exchange(held, {}));
    }

    quint16 _serverPort;
    bool _holding = false;
    std::unique_ptr<QTcpSocket> _client;
    std::unique_ptr<QTcpSocket> _server;
    QByteArray _towardsServer;
    QByteArray _towardsClient;
};

class RealWebSocket : public LoopTest {
protected:
    RealWebSocket() {
        server.setSslConfiguration(identity.tls);
        server.listen(QHostAddress::LocalHost);
        // A later connection replaces `peer`, while `heard` keeps growing over the whole test.
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            peer.reset(server.nextPendingConnection());
            QObject::connect(peer.get(), &QWebSocket::textMessageReceived, [this](const QString& t) { heard << t; });
        });
    }

    // Clears the log so that one test can make several attempts. The handlers are added after the
    // call returns, so even an address that fails at once must report it later to be seen.
    void Connect(WebSockets& sockets, const QString& url) {
        events.clear();
        socket = sockets.Connect(url);
        socket->OnOpen.Add(&scope, [this] { events << "open"; });
        socket->OnMessage.Add(&scope, [this](const QString& text) { events << text; });
        socket->OnError.Add(&scope, [this](const QString&) { events << "error"; });
        socket->OnClose.Add(&scope, [this] { events << "close"; });
    }

    void Open() {
        Connect(trusting, server.serverUrl().toString());
        // Either end may learn of the connection first, and tests use `peer` straight away, so
        // both are awaited. A failed assertion here leaves only Open(), not the test that called
        // it.
        ASSERT_TRUE(PumpUntil([&] { return peer && events.contains("open"); }));
    }

    QString EventsUntilClose() {
        EXPECT_TRUE(PumpUntil([&] { return events.contains("close"); }));
        // Leaves time for anything that wrongly follows the close to be logged as well.
        Advance(1);
        return events.join(' ');
    }

    // Declared ahead of `trusting`, whose initializer reads the certificate.
    TestIdentity identity = TestIdentity::Generate();
    NetworkWebSockets trusting{TlsTrusting(identity.certificatePem)};
    QStringList events;
    QStringList heard;
    QWebSocketServer server{"test", QWebSocketServer::SecureMode};
    // Declared after `server`, which is the Qt parent of this socket. It is therefore destroyed
    // first and removes itself from the parent, which would otherwise delete it too.
    std::unique_ptr<QWebSocket> peer;
    std::unique_ptr<WebSocket> socket;
};

TEST_F(RealWebSocket, CarriesMessagesBothWaysUpToTheClose) {
    Open();
    peer->sendTextMessage("سلام");
    peer->sendBinaryMessage("واژه");
    // "open" and the two messages make three. The binary message arrives through the same handler
    // as the text one, read as UTF-8.
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 3; }));

    // Ends in a zero character, which must survive the trip. The close follows the send at once
    // and must not overtake it.
    const QString frame = QString("SEND\n\nlast words") + QChar(0);
    socket->Send(frame);
    socket->Close();
    EXPECT_EQ(EventsUntilClose(), "open سلام واژه close");
    EXPECT_TRUE(PumpUntil([&] { return heard == QStringList{frame}; }));
}

TEST_F(RealWebSocket, NothingIsWrittenOnceItIsClosed) {
    Open();
    // Closed just short of the watch's next ping.
    Advance(2.25);
    socket->Close();
    socket->Send("too late");
    // The late send is dropped quietly: it adds no error here and nothing to `heard`.
    EXPECT_EQ(EventsUntilClose(), "open close");
    Advance(3);
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(RealWebSocket, AFailedAttemptIsAnErrorAndThenAClose) {
    NetworkWebSockets wary(TlsTrusting({}));
    const LoopbackServer noSocketServer;
    // The causes differ, among them a certificate that is not trusted, a server that speaks no web
    // socket and a text that is no address, yet each must give the same two events.
    for (const QString& url : {server.serverUrl().toString(), LoopbackServer().Url().replace("http", "ws"),
                               noSocketServer.Url().replace("http", "ws"), QString("nonsense")}) {
        Connect(wary, url);
        EXPECT_EQ(EventsUntilClose(), "error close") << url;
    }
}

TEST_F(RealWebSocket, ALostLineIsAnErrorAndAServersCloseIsNot) {
    Open();
    peer->close();
    EXPECT_EQ(EventsUntilClose(), "open close");

    // Without this the old peer would satisfy Open() before the new one has arrived.
    peer.reset();
    Open();
    // Unlike close(), abort() drops the connection without a closing handshake, which the client
    // must report as an error.
    peer->abort();
    EXPECT_EQ(EventsUntilClose(), "open error close");
}

TEST_F(RealWebSocket, AMessagePastTheLimitIsNotKeptAndLosesTheLine) {
    Open();
    peer->sendTextMessage(QString(WebSockets::MessageLimit / 2, 'x'));
    peer->sendTextMessage(QString(WebSockets::MessageLimit + 1, 'x'));
    EXPECT_TRUE(PumpUntil([&] { return events.contains("close"); }));
    Advance(1);
    // The entries are "open", the half-size text, "error" and "close". The oversized text would
    // have been a fifth, and the indices below rely on this count.
    ASSERT_EQ(events.size(), 4);
    EXPECT_EQ(events[1].size(), WebSockets::MessageLimit / 2);
    EXPECT_EQ((QStringList{events[0], events[2], events[3]}), (QStringList{"open", "error", "close"}));
}

TEST_F(RealWebSocket, AQuietLineLivesWhileItsPingsAreAnswered) {
    Open();
    // Five rounds of 3 make 15, well past the limit on silence, so only answered pings can have
    // kept the line open.
    for (int round = 1; round <= 5; ++round) {
        Advance(3);
        // A round trip behind the ping, so that its pong has arrived too.
        socket->Send("probe");
        ASSERT_TRUE(PumpUntil([&] { return heard.size() == round; }));
        peer->ping();
        bool answered = false;
        // Ends the connection with each round. Otherwise a later pong would write to an `answered`
        // that no longer exists.
        QObject listener;
        QObject::connect(peer.get(), &QWebSocket::pong, &listener, [&] { answered = true; });
        ASSERT_TRUE(PumpUntil([&] { return answered; }));
    }
    EXPECT_TRUE(socket->IsOpen());

    // Frames alone give the peer no chance to answer.
    Advance(NetworkWebSockets::SilenceLimit + 1);
    EXPECT_EQ(events.join(' '), "open error close");
}

TEST_F(RealWebSocket, AnOpeningIsGivenTimeAndAStalledOpenLineIsStillNoticed) {
    HoldingProxy proxy(server.serverPort());
    proxy.Hold();
    Connect(trusting, proxy.Url());
    // Held bytes show that the client has connected and begun its handshake, so the wait below
    // falls within the opening.
    ASSERT_TRUE(PumpUntil([&] { return proxy.Held() > 0; }));
    // Past the limit on silence, which an opening line has no way to break.
    Advance(10);
    EXPECT_TRUE(events.isEmpty());
    proxy.Release();
    ASSERT_TRUE(PumpUntil([&] { return events.contains("open"); }));

    proxy.Hold();
    // Growth from here on can only come from the client, and as the test sends nothing itself,
    // that is the ping.
    const auto heldBefore = proxy.Held();
    Advance(NetworkWebSockets::SilenceLimit - 1);
    ASSERT_TRUE(PumpUntil([&] { return proxy.Held() > heldBefore; })) << "no ping went out";
    EXPECT_EQ(events.join(' '), "open");
    // One short of the limit and then 1.5 more ends half a unit past it.
    Advance(1.5);
    EXPECT_EQ(EventsUntilClose(), "open error close");
}

TEST_F(RealWebSocket, AnOpeningThatNeverEndsFailsInGoodTime) {
    HoldingProxy proxy(server.serverPort());
    proxy.Hold();
    Connect(trusting, proxy.Url());
    ASSERT_TRUE(PumpUntil([&] { return proxy.Held() > 0; }));
    Advance(NetworkWebSockets::OpeningLimit - 1);
    EXPECT_TRUE(events.isEmpty());
    Advance(1.5);
    EXPECT_EQ(EventsUntilClose(), "error close");
}

TEST_F(RealWebSocket, AHandlerMayDestroyItsConnection) {
    Open();
    // The fixture's own handler was added first, so "first" is logged before the socket goes.
    // "second", an error or a close would have no handler left to reach.
    socket->OnMessage.Add(&scope, [this](const QString&) { socket.reset(); });
    peer->sendTextMessage("first");
    peer->sendTextMessage("second");

    ASSERT_TRUE(PumpUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(events.join(' '), "open first");
}

} // namespace

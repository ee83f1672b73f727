#include "Loopback.h"

#include "platform/desktop/net/NetworkWebSockets.h"
#include "platform/desktop/net/Tls.h"

#include <QWebSocket>
#include <QWebSocketServer>

using namespace Platform;

namespace {

class RealWebSocket : public LoopTest {
protected:
    RealWebSocket() {
        server.setSslConfiguration(identity.tls);
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            peer.reset(server.nextPendingConnection());
            QObject::connect(peer.get(), &QWebSocket::textMessageReceived, [this](const QString& t) { heard << t; });
        });
    }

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
        ASSERT_TRUE(PumpUntil([&] { return peer && events.contains("open"); }));
    }

    QString EventsUntilClose() {
        EXPECT_TRUE(PumpUntil([&] { return events.contains("close"); }));
        Advance(1);
        return events.join(' ');
    }

    TestIdentity identity = TestIdentity::Generate();
    NetworkWebSockets trusting{TlsTrusting(identity.certificatePem)};
    QStringList events;
    QStringList heard;
    QWebSocketServer server{"test", QWebSocketServer::SecureMode};
    std::unique_ptr<QWebSocket> peer;
    std::unique_ptr<WebSocket> socket;
};

TEST_F(RealWebSocket, CarriesMessagesBothWaysUpToTheClose) {
    Open();
    peer->sendTextMessage("سلام");
    peer->sendBinaryMessage("واژه");
    ASSERT_TRUE(PumpUntil([&] { return events.size() == 3; }));

    const QString frame = QString("SEND\n\nlast words") + QChar(0);
    socket->Send(frame);
    socket->Close();
    EXPECT_EQ(EventsUntilClose(), "open سلام واژه close");
    EXPECT_TRUE(PumpUntil([&] { return heard == QStringList{frame}; }));
}

TEST_F(RealWebSocket, AFailedAttemptIsAnErrorAndThenAClose) {
    NetworkWebSockets wary(TlsTrusting({}));
    const LoopbackServer noSocketServer;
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

    peer.reset();
    Open();
    peer->abort();
    EXPECT_EQ(EventsUntilClose(), "open error close");
}

TEST_F(RealWebSocket, AQuietLineLivesWhileItsPingsAreAnswered) {
    Open();
    for (int round = 1; round <= 5; ++round) {
        Advance(3);
        // A round trip behind the ping, so that its pong has arrived too.
        socket->Send("probe");
        ASSERT_TRUE(PumpUntil([&] { return heard.size() == round; }));
        peer->ping();
        bool answered = false;
        QObject listener;
        QObject::connect(peer.get(), &QWebSocket::pong, &listener, [&] { answered = true; });
        ASSERT_TRUE(PumpUntil([&] { return answered; }));
    }
    EXPECT_TRUE(socket->IsOpen());

    // Frames alone give the peer no chance to answer.
    Advance(NetworkWebSockets::SilenceLimit + 1);
    EXPECT_EQ(events.join(' '), "open error close");
}

TEST_F(RealWebSocket, AHandlerMayDestroyItsConnection) {
    Open();
    socket->OnMessage.Add(&scope, [this](const QString&) { socket.reset(); });
    peer->sendTextMessage("first");
    peer->sendTextMessage("second");

    ASSERT_TRUE(PumpUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(events.join(' '), "open first");
}

} // namespace

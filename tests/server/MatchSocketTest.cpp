/*
 * Tests the match socket: the STOMP frames it writes and reads, the cipher around them, and when
 * it reconnects. Most tests use a fake line whose peer accepts or drops according to reachable;
 * Connect passes the key and game id, incoming messages collect in received, and Controller notes
 * the hooks called. The connection check is tested on the same fixture with silent HTTP. A last
 * test repeats the exchange over a real socket with a broker running in Node, so that framing and
 * cipher are not judged solely by the program's own code.
 */
#include "platform/core/Lifetime.h"
#include "platform/desktop/net/NetworkWebSockets.h"
#include "server/ServerUtilities.h"
#include "server/settings/URLManager.h"
#include "server/socket/CheckInternetConnectionClass.h"
#include "server/socket/MatchHooks.h"
#include "server/socket/ServerComunnicator.h"
#include "support/game/ServerTest.h"

#include <QProcess>
#include <QTest>

using Tessaron::Server::Socket::MatchHooks;
using Tessaron::Server::Socket::ServerComunnicator;

namespace {

constexpr auto Key = "MDEyMzQ1Njc4OUFCQ0RFRkdISUpLTE1O";
constexpr int GameId = 42;
// STOMP ends each frame with a null character.
const QChar Nul(QChar::Null);

// Notes each hook in order of its call, and lets a test decide through two flags whether a lost
// socket may be tried again.
struct Controller : MatchHooks {
    void OnSocketOpened() override { calls << "opened"; }
    bool CanRetrySocket() const override { return canRetry; }
    bool RetriesAfterClose() const override { return retriesAfterClose; }
    void OnSocketRetrying() override { calls << "retrying"; }
    void OnUnreadableFrame() override { calls << "unreadable"; }
    void PoorConnection(bool poor) override { calls << (poor ? "poor" : "fine"); }

    bool canRetry = true;
    bool retriesAfterClose = true;
    QStringList calls;
};

// Builds what the broker would send: the plain text is enciphered with Key and wrapped in an
// envelope, which becomes the frame's body.
QString MessageFrame(const QString& plain) {
    const MessageBody envelope{.gameId = GameId, .encryptedData = ServerUtilities::Encrypt(plain, Key)};
    return "MESSAGE\ndestination:/topic/public/42\n\n" + ToJson(envelope).Dump() + Nul;
}

class MatchSocket : public ServerTest {
protected:
    MatchSocket() {
        Managers::URLTools::URLManager::Instance()->url.socketAddress = "wss://play.example:8443/socket";
        // Reads reachable at each attempt, so a test can make the server vanish between two
        // connections.
        platform.webSockets.peer = [this](const std::shared_ptr<FakeLine>& line) {
            if (reachable)
                line->Accept();
            else
                line->Drop();
        };
    }

    static ServerComunnicator& Socket() { return *ServerComunnicator::Instance(); }

    Task<bool> Connect() {
        return Socket().SetGameData(GameId, Key, "7", [this](const Json& message) { received.push_back(message); });
    }

    // Refers to the newest attempt, so after a reconnect it is a different line. There must have
    // been at least one attempt.
    FakeLine& Line() { return *platform.webSockets.lines.back(); }
    // Each attempt adds a line and the tests do not clear them, so this total grows over a whole
    // test.
    std::size_t Attempts() const { return platform.webSockets.lines.size(); }

    Controller controller;
    bool reachable = true;
    std::vector<Json> received;
};

// The handshake goes CONNECT, SUBSCRIBE, then a readable JOIN; later messages travel enciphered
// inside an envelope. The port in the address does not appear in the host header.
TEST_F(MatchSocket, JoinsInTheClearAndSendsEnciphered) {
    Await(Connect());
    ASSERT_TRUE(Socket().IsOpen());
    EXPECT_EQ(controller.calls, QStringList{"opened"});
    Socket().Send(StompFrame::MOVE_CONFIRM, "سارا", 7, {.gameId = GameId, .indices = {15, 18}, .moveIndex = 3});

    const auto sendFrame = [](const QString& destination, const QString& body) {
        // The length is that of the body as sent, which for a move is the envelope and not the
        // plain text.
        return "SEND\ncontent-length:" + QString::number(body.size()) + "\ndestination:" + destination +
               "\ncontent-type:application/json;charset=UTF-8\n\n" + body + Nul;
    };
    const QString join = R"({"type":"JOIN","content":"","sender":"7","senderUserId":0,"gameId":42,)"
                         R"("moveDto":{"gameId":0,"indices":[],"moveIndex":0,"ai":false},"includeHistory":false})";
    // Comparing whole frames relies on Encrypt giving the same result for the same text and key.
    const QString move = ServerUtilities::Encrypt(
        R"({"type":"MOVE_CONFIRM","content":"SendData","sender":"سارا","senderUserId":7,"gameId":42,)"
        R"("moveDto":{"gameId":42,"indices":[15,18],"moveIndex":3,"ai":false},"includeHistory":false})",
        Key);
    Step();
    EXPECT_EQ(
        Line().sent,
        (QStringList{QString("CONNECT\naccept-version:1.1,1.0\nheart-beat:10000,10000\nhost:play.example\n\n") + Nul,
                     QString("SUBSCRIBE\nid:sub-42\ndestination:/topic/public/42\n\n") + Nul,
                     sendFrame("/app/chat.addUser", join),
                     sendFrame("/app/game.sendMessage",
                               R"({"gameId":42,"encryptedData":")" + move + R"(","message":"","errorCode":""})")}));
}

TEST_F(MatchSocket, ReadsOnPastWhatItCannotUseAndKeepsTheKeyOutOfTheLog) {
    Await(Connect());
    // Four of these seven are reported as unreadable, and none reaches the callback. The last one
    // deciphers well but holds JSON cut off right after the key, so logging the failure must not
    // reveal its text.
    const QStringList unusable{"\n",
                               QString("CONNECTED\nversion:1.1\n\n") + Nul,
                               MessageFrame("{}").replace("MESSAGE", "ERROR"),
                               "MESSAGE\ncut-short",
                               "MESSAGE\n\nnot json",
                               "MESSAGE\n\n{\"encryptedData\":\"AAAA\"}",
                               MessageFrame(QString(R"({"encryption_key":")") + Key)};
    for (const QString& frame : unusable)
        Line().Deliver(frame);
    // Line breaks around the frame and CRLF endings inside it must not stop it from being read.
    Line().Deliver('\n' + MessageFrame(R"({"type":"FIRST"})").replace("\n", "\r\n") + '\n');
    Line().Deliver(MessageFrame(QString(R"({"type":"SECOND","gameRunDto":{"encryption_key":"%1"}})").arg(Key)));
    Advance(0.1);

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0]["type"], Json("FIRST"));
    // The receiver gets the key intact; hiding it concerns the log alone.
    EXPECT_EQ(received[1]["gameRunDto"]["encryption_key"], Json(Key));
    EXPECT_EQ(log.Count("Dropped a socket frame"), 4);
    // Any of them may have been the answer that the controller waits for.
    EXPECT_EQ(controller.calls.count("unreadable"), 4);
    EXPECT_TRUE(log.Contains("SECOND"));
    EXPECT_FALSE(log.Contains(Key));
}

// Attempts add up as follows: the first connection, one after the drop, and one after the close,
// which fails and is not followed by another in ten seconds. The explicit Connect then makes the
// fourth.
TEST_F(MatchSocket, ReconnectsOncePerLoss) {
    Await(Connect());
    Line().Drop();
    Advance(1);
    EXPECT_TRUE(Socket().IsOpen());
    EXPECT_EQ(controller.calls, (QStringList{"opened", "retrying", "opened"}));
    Line().Deliver(MessageFrame("{}"));
    Advance(0.1);
    EXPECT_EQ(received.size(), 1u);

    reachable = false;
    Line().Close();
    Advance(10);
    EXPECT_FALSE(Socket().IsOpen());
    EXPECT_EQ(Attempts(), 3u);

    // A failure is the attempt's own outcome.
    EXPECT_TRUE(Await(Connect()));
    // Time passes so that a retry, had the failed attempt caused one, would be counted.
    Advance(1);
    EXPECT_EQ(Attempts(), 4u);
}

TEST_F(MatchSocket, StaysClosedWhenNobodyWantsItBack) {
    // The last two endings change flags that are not set back, so any case that needs the defaults
    // must stand before them.
    const std::vector<Action> endings{
        [] { Socket().Close(); },
        [this] { platform.device.OnQuitting.Raise(); },
        [] { Lifetime::Scene().End(); },
        [this] {
            controller.retriesAfterClose = false;
            Line().Close();
        },
        [this] {
            controller.canRetry = false;
            Line().Drop();
        },
    };
    for (const Action& end : endings) {
        SCOPED_TRACE(&end - endings.data());
        Await(Connect());
        // Taken after connecting, so that any reconnect after the ending would raise the count.
        // Each round also proves that a new Connect works after the previous ending.
        const std::size_t attempts = Attempts();
        end();
        Advance(1);
        EXPECT_FALSE(Socket().IsOpen());
        EXPECT_FALSE(Line().IsOpen());
        EXPECT_EQ(Attempts(), attempts);
    }
}

// The message and the drop are still unprocessed when the next Connect replaces the line, so
// neither may have an effect: nothing is received and no retry starts. The three attempts are
// exactly the three calls of Connect.
TEST_F(MatchSocket, AReplacedOrCalledOffConnectionDoesNothing) {
    EXPECT_TRUE(Await(Connect()));
    Line().Deliver(MessageFrame("{}"));
    Line().Drop();
    auto replaced = Connect();
    auto calledOff = Connect();
    // Waits until the newest line has sent something, so that Close interrupts a connection
    // already under way.
    ASSERT_TRUE(AdvanceUntil([this] { return !Line().sent.isEmpty(); }));
    Socket().Close();
    Advance(1);

    ASSERT_TRUE(replaced.IsDone() && calledOff.IsDone());
    // Neither has an outcome of its own to report.
    EXPECT_FALSE(replaced.Result());
    EXPECT_FALSE(calledOff.Result());
    EXPECT_FALSE(Socket().IsOpen());
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(controller.calls, QStringList{"opened"});
    EXPECT_EQ(Attempts(), 3u);
}

// No request goes out in the first 1.9 seconds. The next 20.9 seconds hold a single request, which
// ends as "poor"; the second comes within the following half second. Counting the pause from the
// start of the hanging request would have sent it sooner.
TEST_F(MatchSocket, TheConnectionCheckPausesFromTheEndOfEachTest) {
    Tessaron::CheckInternetConnectionClass check;
    check.Init(&controller);
    FrameLoop::OnUpdate().Add(&scope, [&] { check.Update(); });
    platform.http.handler = [](const Platform::HttpRequest&) { return FakeHttp::Silence(); };

    Advance(1.9);
    EXPECT_TRUE(platform.http.traffic.empty());
    Advance(20.9);
    EXPECT_EQ(platform.http.traffic.size(), 1u);
    EXPECT_EQ(controller.calls, QStringList{"poor"});

    platform.http.Answer([](const Platform::HttpRequest&) { return Platform::HttpResponse::Reply(200); });
    Advance(0.5);
    EXPECT_EQ(controller.calls, (QStringList{"poor", "fine"}));
    // The update handler refers to the local check, so it has to be removed before check is
    // destroyed.
    scope.EndScope();
}

/// The desktop's WebSocket, on loopback, against a broker and a cipher that are not ours.
class ThirdPartyBroker : public MatchSocket {
protected:
    // The peer gets the key as an argument and prints its port as its first line. The address is
    // therefore set after that line has arrived, replacing the one from the base fixture.
    void SetUp() override {
        MatchSocket::SetUp();
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("NODE_PATH", TESSARON_NODE_MODULES);
        _peer.setProcessEnvironment(environment);
        _peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _peer.start(TESSARON_NODE, {TESSARON_SOURCE_DIR "/tests/server/stomp-peer.cjs", Key});
        ASSERT_TRUE(_peer.waitForReadyRead(PatienceMs));
        Managers::URLTools::URLManager::Instance()->url.socketAddress =
            "ws://127.0.0.1:" + _peer.readLine().trimmed() + "/socket";
    }

    void TearDown() override {
        // The base fixture is taken down while the broker still runs; then the peer's input is
        // closed and it gets time to exit.
        MatchSocket::TearDown();
        _peer.closeWriteChannel();
        _peer.waitForFinished(PatienceMs);
    }

    /// The frames are tiny, so that the socket's limits on silence stay far away however slow the peer is.
    bool WaitForMessages(std::size_t count) {
        // Each poll moves game time by a tenth of a millisecond, while qWaitFor processes the real
        // network events between polls. The result is false when the patience runs out.
        const auto arrived = [&] {
            Step(1e-4);
            return received.size() >= count;
        };
        return QTest::qWaitFor(arrived, PatienceMs);
    }

private:
    // Milliseconds of real time, not of the game's clock.
    static constexpr int PatienceMs = 60'000;

    Platform::NetworkWebSockets _sockets{Platform::TlsTrust({})};
    QProcess _peer;
};

TEST_F(ThirdPartyBroker, ExchangesEncipheredMessages) {
    // Started in the background, since the real socket needs the event processing that
    // WaitForMessages provides.
    scope.Run(Connect());
    ASSERT_TRUE(WaitForMessages(1));
    EXPECT_EQ(received[0]["type"], Json("JOIN"));
    // The peer returns what it deciphered under "heard", so this checks the outgoing direction as
    // well.
    EXPECT_EQ(received[0]["heard"]["sender"], Json("7"));

    // The last argument becomes the message's content, which is "SendData" for the move sent
    // without it.
    Socket().Send(StompFrame::SEND_EMOJI, "سارا", 7, {.gameId = GameId, .indices = {15, 18, 6}}, false, "EMOJI_3");
    ASSERT_TRUE(WaitForMessages(2));
    const auto heard = FromJson<MessageField_SEND>(received[1]["heard"]);
    EXPECT_EQ(heard.type, "SEND_EMOJI");
    EXPECT_EQ(heard.content, "EMOJI_3");
    EXPECT_EQ(heard.sender, "سارا");
    EXPECT_EQ(heard.moveDto.indices, (std::vector{15, 18, 6}));
}

} // namespace

/*
 * Runs the real HTTP client against small servers on this machine and looks at both ends: the
 * response the caller gets and the bytes or connections the server saw. The tests cover plain
 * transfers, failures, certificates and pinned keys, redirects, size and time limits, and requests
 * that are given up. A server answers by default, and a test replaces onRequest to make it
 * misbehave. Network work advances through Pump and PumpUntil, while Step moves the clock that
 * time limits follow.
 */
#include "Loopback.h"

#include "platform/Crypto.h"
#include "platform/desktop/net/NetworkHttp.h"
#include "platform/desktop/net/Tls.h"

using namespace Platform;

namespace {

const TextMap WithToken{{"Authorization", "Bearer secret-token"}};

// The key is copied into the validator, so it goes on expecting the old key even after a server's
// identity is replaced.
CertificateValidator PinnedTo(const TestIdentity& identity) {
    return [key = identity.publicKey](const QByteArray& der) { return Crypto::CertificatePublicKey(der) == key; };
}

class RealHttp : public LoopTest {
protected:
    HttpResponse Send(const HttpRequest& request) { return Pump(http.Send(request)); }

    // Trusts no extra certificate, so the test servers with TLS are reached through it only with a
    // matching pinned key.
    NetworkHttp http{TlsTrusting({})};
};

TEST_F(RealHttp, CarriesMethodAddressHeadersAndBody) {
    LoopbackServer server;
    // Eight bytes in UTF-8, repeated to 160,000, so the body is far larger than a single small
    // write.
    const QByteArray body = QByteArray("واژه").repeated(20'000);
    for (const QByteArray method : {"POST", "PATCH", "GET"}) {
        const HttpResponse response =
            Send({.method = method, .url = server.Url("/a?q=x%26y%20z"), .headers = WithToken, .body = body});

        EXPECT_EQ(response.Text(), "hello");
        const QByteArray wire = server.requests.last();
        // The escaped %26 must arrive as it was sent; decoded, it would split the query in two.
        EXPECT_TRUE(wire.startsWith(method + " /a?q=x%26y%20z HTTP/1.1\r\n"));
        EXPECT_TRUE(wire.contains("Authorization: Bearer secret-token\r\n"));
        EXPECT_TRUE(wire.endsWith("\r\n\r\n" + body));
    }
}

TEST_F(RealHttp, AnErrorStatusKeepsItsBody) {
    LoopbackServer server;
    // A 401 may carry a challenge that Qt handles by itself. With or without one, the caller must
    // get the status and the body.
    const std::pair<int, QByteArray> cases[] = {{400, ""},
                                                {401, "WWW-Authenticate: Bearer error=\"invalid_token\"\r\n"},
                                                {401, "WWW-Authenticate: Basic realm=\"oauth\"\r\n"},
                                                {401, ""},
                                                {503, ""}};
    for (const auto& refusal : cases) {
        server.onRequest = [&](auto&, QTcpSocket& socket) {
            socket.write(LoopbackServer::Reply(refusal.first, "why", refusal.second));
        };
        const HttpResponse response = Send({.method = "POST", .url = server.Url(), .body = "{}"});

        EXPECT_EQ(response.result, HttpResult::ProtocolError) << refusal.second.toStdString();
        EXPECT_EQ(response.status, refusal.first);
        EXPECT_EQ(response.Text(), "why");
    }
    // One request for each case: no refusal was answered by trying again.
    EXPECT_EQ(server.requests.size(), std::ssize(cases));
}

TEST_F(RealHttp, WithoutAWholeReplyThereIsNoStatus) {
    LoopbackServer cutShort;
    cutShort.onRequest = [](auto&, QTcpSocket& socket) {
        // The connection closes three bytes before the end, so the 200 that has already arrived
        // must not be reported.
        socket.write(LoopbackServer::Reply(200, "whole reply").chopped(3));
        socket.close();
    };
    // Qt inflates a compressed body by itself; past its bound it gives up with a status of 200.
    LoopbackServer bomb;
    bomb.onRequest = [](auto&, QTcpSocket& socket) {
        // qCompress puts a four-byte length in front of the zlib stream, which is not part of the
        // deflate encoding and is cut off. The zeros shrink to a small reply but unpack to twice
        // the limit.
        const QByteArray zlib = qCompress(QByteArray(2 * Http::ReplyLimit, '\0'), 1).sliced(4);
        socket.write(LoopbackServer::Reply(200, zlib, "Content-Encoding: deflate\r\n"));
    };
    // The temporary server is gone at the end of this statement, so its port no longer answers.
    const QString nobodyListens = LoopbackServer().Url("/?code=1234");

    for (const QString& url : {cutShort.Url(), bomb.Url(), nobodyListens, QString("file:///etc/hostname"), QString()}) {
        const HttpResponse response = Send({.url = url});
        EXPECT_EQ(response.result, HttpResult::ConnectionError) << url;
        EXPECT_EQ(response.status, 0);
        // The error must say something, but must not repeat the query, which may hold a code.
        EXPECT_FALSE(response.error.isEmpty() || response.error.contains("1234")) << response.error;
    }
}

TEST_F(RealHttp, TheUsualCheckTrustsTheExtraCertificateAndNoOther) {
    LoopbackServer trusted(TestIdentity::Generate());
    LoopbackServer stranger(TestIdentity::Generate());
    NetworkHttp trusting(TlsTrusting(trusted.identity->certificatePem));

    EXPECT_EQ(Pump(trusting.Send({.url = trusted.Url()})).status, 200);
    EXPECT_EQ(Pump(trusting.Send({.url = stranger.Url()})).status, 0);
    // The fixture's own client was not given this certificate and refuses the same server.
    EXPECT_EQ(Send({.url = trusted.Url()}).status, 0);
}

TEST_F(RealHttp, AServerWithAnotherKeyNeverReceivesTheToken) {
    const TestIdentity expected = TestIdentity::Generate();
    LoopbackServer impostor(TestIdentity::Generate());
    // The worst case: the usual check passes, and connections that other checks let through are still open.
    NetworkHttp trusting(TlsTrusting(impostor.identity->certificatePem));
    ASSERT_EQ(Pump(trusting.Send({.url = impostor.Url()})).status, 200);
    // The second request has a validator of its own, so both kinds of connection are there to be
    // reused by mistake.
    ASSERT_EQ(Pump(trusting.Send({.url = impostor.Url(), .validator = PinnedTo(*impostor.identity)})).status, 200);
    // From here on, whatever the server receives comes from the requests that must be refused.
    impostor.received.clear();

    for (const QString method : {"GET", "POST"}) {
        const HttpRequest request{method, impostor.Url(), WithToken, {}, 0, PinnedTo(expected)};
        EXPECT_EQ(Pump(trusting.Send(request)).result, HttpResult::ConnectionError);
    }

    // Waiting for the connections to close gives any stray bytes time to arrive before the check.
    ASSERT_TRUE(PumpUntil([&] { return impostor.closed == 2; }));
    EXPECT_EQ(impostor.received, "");
}

TEST_F(RealHttp, APinnedConnectionIsReusedAndItsSuccessorIsCheckedAgain) {
    LoopbackServer server(TestIdentity::Generate());
    const HttpRequest request{.url = server.Url(), .headers = WithToken, .validator = PinnedTo(*server.identity)};
    EXPECT_EQ(Send(request).status, 200);
    // The second reply still uses the first connection but asks for it to be closed, so the third
    // request has to open a new one.
    server.onRequest = [](auto&, QTcpSocket& socket) {
        socket.write(LoopbackServer::Reply(200, {}, "Connection: close\r\n"));
    };
    EXPECT_EQ(Send(request).status, 200);
    EXPECT_EQ(server.opened, 1);

    // The new connection meets another key, while the request still holds the validator for the
    // old one.
    server.identity = TestIdentity::Generate();
    server.received.clear();
    EXPECT_EQ(Send(request).status, 0);
    ASSERT_TRUE(PumpUntil([&] { return server.closed == 2; }));
    EXPECT_EQ(server.received, "");
}

TEST_F(RealHttp, ADroppedPostIsNotSentAgain) {
    // The store's orders go without the pinned key, over the connections that all such requests share.
    for (const bool pinned : {true, false}) {
        // A post without a body is tried as well, since it must not be repeated either.
        for (const std::optional<QByteArray>& body : {std::optional<QByteArray>("order"), {}}) {
            LoopbackServer server(TestIdentity::Generate());
            NetworkHttp trusting(TlsTrusting(server.identity->certificatePem));
            const CertificateValidator pin = pinned ? PinnedTo(*server.identity) : CertificateValidator();
            // Leaves an open connection behind for the first post to use.
            ASSERT_EQ(Pump(trusting.Send({.url = server.Url(), .validator = pin})).status, 200);
            server.requests.clear();
            server.onRequest = [](auto&, QTcpSocket& socket) { socket.close(); };

            // First on the connection that was kept alive, then on a new one.
            for (const int sent : {1, 2}) {
                const HttpRequest post{.method = "POST", .url = server.Url(), .body = body, .validator = pin};
                EXPECT_EQ(Pump(trusting.Send(post)).status, 0) << pinned;
                // The count grows by exactly one for each call; a silent second try on a new
                // connection would make it run ahead.
                EXPECT_EQ(server.requests.size(), sent) << pinned;
            }
        }
    }
}

TEST_F(RealHttp, ARedirectTakesTheTokenOnlyToTheSameOrigin) {
    LoopbackServer server;
    LoopbackServer other;
    server.onRequest = [&](const QByteArray& request, QTcpSocket& socket) {
        const QByteArray path = request.split(' ')[1];
        // An unknown path such as /circle redirects to itself without end. The other server
        // differs in its port, which makes it another origin.
        const QByteArray target = path == "/away" ? other.Url().toUtf8() : path == "/near" ? "/here" : path;
        socket.write(path == "/here" ? LoopbackServer::Reply(200, "here")
                                     : LoopbackServer::Reply(302, {}, "Location: " + target + "\r\n"));
    };

    EXPECT_EQ(Send({.url = server.Url("/near"), .headers = WithToken}).Text(), "here");
    EXPECT_FALSE(Send({.url = server.Url("/away"), .headers = WithToken}).IsSuccess());
    EXPECT_FALSE(Send({.url = server.Url("/circle")}).IsSuccess());
    // The refusal comes before a connection is opened, not merely before the token is sent.
    EXPECT_EQ(other.opened, 0);
    // Without a token the same redirect is followed.
    EXPECT_EQ(Send({.url = server.Url("/away")}).Text(), "hello");
}

TEST_F(RealHttp, ARedirectThatKeepsTheMethodSendsTheBodyAgain) {
    LoopbackServer server;
    LoopbackServer other;
    server.onRequest = [&](const QByteArray& request, QTcpSocket& socket) {
        const QByteArray path = request.split(' ')[1];
        // The status is read from the path, so /307 answers 307, and the ending "away" sends the
        // client to the other server.
        const QByteArray target = path.endsWith("away") ? other.Url("/here").toUtf8() : "/here";
        socket.write(path == "/here"
                         ? LoopbackServer::Reply(200, "here")
                         : LoopbackServer::Reply(path.mid(1, 3).toInt(), {}, "Location: " + target + "\r\n"));
    };
    // A 302 and a 303 ask for the answer with a GET; a 307 and a 308 repeat the request as it was.
    const std::tuple<int, QByteArray, QByteArray> cases[] = {
        {307, "PUT", "PUT"}, {308, "POST", "POST"}, {303, "POST", "GET"}, {302, "POST", "GET"}};
    for (const auto& [status, sent, method] : cases) {
        const HttpRequest request{
            .method = sent, .url = server.Url("/" + QString::number(status)), .headers = WithToken, .body = "order"};
        EXPECT_EQ(Send(request).Text(), "here") << status;
        const QByteArray wire = server.requests.last();
        EXPECT_TRUE(wire.startsWith(method + " /here HTTP/1.1\r\n")) << status;
        // A request that turned into a GET must drop its body, and the others must repeat it in
        // full.
        EXPECT_EQ(wire.endsWith("\r\n\r\norder"), method != "GET") << status;
        EXPECT_TRUE(wire.contains("Authorization: Bearer secret-token\r\n")) << status;
    }

    const HttpRequest away{.method = "POST", .url = server.Url("/307away"), .headers = WithToken, .body = "order"};
    EXPECT_EQ(Send(away).error, "The server redirected to another origin");
    EXPECT_EQ(other.opened, 0);
}

TEST_F(RealHttp, TheTokenGoesInClearOnlyInsideThisMachine) {
    LoopbackServer server;
    EXPECT_EQ(Send({.url = server.Url(), .headers = WithToken}).Text(), "hello");
    // The second is a name that merely begins like the loopback address, and the third is not the
    // loopback ::1.
    for (const QString url : {"http://game.test/", "http://127.0.0.1.test/", "http://[::2]/"}) {
        // The header is in lower case here, because its name must be recognised in any spelling.
        const HttpResponse response = Send({.url = url, .headers = {{"authorization", "Bearer t"}}});
        EXPECT_EQ(response.error, "The address is not a secure web address") << url;
    }
}

TEST_F(RealHttp, AReplyPastTheLimitIsRefusedWithoutBeingKept) {
    // 50 MiB, sent in pieces of 1 MiB.
    constexpr qint64 Huge = qint64{50} << 20;
    const QByteArray chunk(qint64{1} << 20, 'x');
    // Writes only as fast as the client reads, so what was written tells how much the client took in.
    const auto serve = [&](LoopbackServer& server, const QByteArray& head, qint64& written) {
        // The head is copied because the caller passes a temporary, while the counter is kept by
        // address so that the test can read it later.
        server.onRequest = [&chunk, head, total = &written](auto&, QTcpSocket& socket) {
            QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [&chunk, total, &socket](qint64 bytes) {
                *total += bytes;
                if (*total >= Huge)
                    socket.disconnectFromHost();
                else if (socket.bytesToWrite() < chunk.size())
                    socket.write(chunk);
            });
            // Writing the head sets off the first bytesWritten, and each one after that sends the
            // next piece.
            socket.write("HTTP/1.1 200 OK\r\n" + head + "\r\n");
        };
    };
    LoopbackServer announced;
    LoopbackServer unannounced;
    qint64 written[2] = {};
    // This server states its length, so the client can refuse at once; the other gives none, and
    // the client has to count what arrives.
    serve(announced, "Content-Length: " + QByteArray::number(Huge) + "\r\n", written[0]);
    serve(unannounced, "Connection: close\r\n", written[1]);

    for (LoopbackServer* server : {&announced, &unannounced}) {
        const HttpResponse response = Send({.url = server->Url()});
        EXPECT_EQ(response.result, HttpResult::ConnectionError);
        EXPECT_TRUE(response.body.isEmpty());
        EXPECT_TRUE(response.error.contains("longer than")) << response.error;
        EXPECT_TRUE(PumpUntil([&] { return server->closed == 1; }));
    }
    // Staying below 25 MiB shows that the client stopped reading early instead of taking
    // everything in and then refusing it.
    EXPECT_LT(written[0], Huge / 2);
    EXPECT_LT(written[1], Huge / 2);

    LoopbackServer whole;
    // A body of exactly the limit is still accepted, so the bound itself is allowed.
    const QByteArray most(Http::ReplyLimit, 'y');
    whole.onRequest = [&](auto&, QTcpSocket& socket) { socket.write(LoopbackServer::Reply(200, most)); };
    EXPECT_EQ(Send({.url = whole.Url()}).body.size(), Http::ReplyLimit);
}

TEST_F(RealHttp, ASilentServerIsGivenUpAtTheTimeLimitOrAfterAMinute) {
    // A timeout of 0 does not mean waiting for ever: the transfer then ends after 60 seconds.
    for (const auto& [timeout, end] : {std::pair{20.0, 20.0}, {0.0, 60.0}}) {
        LoopbackServer server;
        server.onRequest = [](auto&, auto&) {};
        Task<HttpResponse> transfer = http.Send({.url = server.Url(), .timeout = timeout});
        // The request must have reached the server before the clock is moved, so that the wait for
        // its reply is what runs out.
        ASSERT_TRUE(PumpUntil([&] { return !server.requests.isEmpty(); }));

        Step(end - 1);
        EXPECT_FALSE(transfer.IsDone());
        Step(1);
        ASSERT_TRUE(transfer.IsDone());
        EXPECT_TRUE(transfer.Result().timedOut);
    }
}

TEST_F(RealHttp, AnAttemptGivenUpLeavesNoConnectionForTheNextToWaitOn) {
    // A line that came back: what opened while it was down never finishes its handshake.
    const TestIdentity identity = TestIdentity::Generate();
    NetworkHttp trusting(TlsTrusting(identity.certificatePem));
    // Pinned and ordinary requests are each tried with both ways of giving up, four cases in all.
    for (const bool pinned : {false, true}) {
        for (const bool byItsOwnDeadline : {true, false}) {
            LoopbackServer server(identity);
            const HttpRequest request{
                .url = server.Url(), .timeout = 20, .validator = pinned ? PinnedTo(identity) : nullptr};
            // While this is set, the server accepts a connection but does not carry it further.
            server.holding = true;
            {
                // Lives only in this block, so that leaving it destroys a request that is still
                // waiting.
                Task<HttpResponse> attempt = trusting.Send(request);
                ASSERT_TRUE(PumpUntil([&] { return server.opened == 1; }));
                // Otherwise the caller's own time limit drops the task, as the REST calls' limit does.
                if (byItsOwnDeadline) {
                    Step(20);
                    ASSERT_TRUE(attempt.IsDone());
                    EXPECT_TRUE(attempt.Result().timedOut);
                }
            }
            server.holding = false;

            EXPECT_EQ(Pump(trusting.Send(request)).status, 200) << pinned << byItsOwnDeadline;
            // The second request opened a connection of its own instead of queueing behind the
            // stuck one.
            EXPECT_EQ(server.opened, 2);
        }
    }
}

TEST_F(RealHttp, ARequestUnderWayEndsWholeWhenOneBesideItIsGivenUp) {
    LoopbackServer server;
    // The socket of the request given up may be deleted before the replies are written, and a
    // QPointer then turns null.
    QList<QPointer<QTcpSocket>> waiting;
    server.onRequest = [&](auto&, QTcpSocket& socket) { waiting << &socket; };
    Task<HttpResponse> kept = http.Send({.url = server.Url("/kept")});
    {
        // Destroyed at the end of the block, once both requests have reached the server.
        const Task<HttpResponse> givenUp = http.Send({.url = server.Url("/given-up")});
        ASSERT_TRUE(PumpUntil([&] { return waiting.size() == 2; }));
    }
    for (QTcpSocket* socket : waiting) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            socket->write(LoopbackServer::Reply(200, "late"));
    }
    EXPECT_EQ(Pump(std::move(kept)).Text(), "late");
}

TEST_F(RealHttp, EndingItsScopeAbortsARequest) {
    LoopbackServer server(TestIdentity::Generate());
    server.onRequest = [](auto&, auto&) {};
    scope.Run(http.Send({.method = "POST", .url = server.Url(), .body = "x", .validator = PinnedTo(*server.identity)}));
    ASSERT_TRUE(PumpUntil([&] { return !server.requests.isEmpty(); }));

    // Ending the scope destroys the task, and the server must see its connection close instead of
    // holding it open.
    scope.EndScope();
    EXPECT_TRUE(PumpUntil([&] { return server.closed == 1; }));
}

} // namespace

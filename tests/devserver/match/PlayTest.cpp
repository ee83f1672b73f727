/*
 * Plays a client against the server inside the test process, without a network. The socket speaks
 * STOMP text frames with an enciphered JSON payload, and Hear collects the deciphered messages
 * that Send and LastRun then read. HTTP requests go straight into the server's Handle. Time is the
 * fixture's own clock, which Advance moves.
 */
#include "PlayTest.h"

#include "devserver/match/socket/Cipher.h"

namespace DevServer {

// The socket is the last member to be built, so the message list, the closed flag and the key
// exist before a callback can use them.
TestSocket::TestSocket(Server& server, int playerId, const Json& run)
    : joined(run), _playerId(playerId), _gameId(run.at("id")),
      _key(QByteArray::fromBase64(run.at("encryption_key").get<QString>().toLatin1())),
      _socket(server.Connect({[this](const QString& text) { Hear(text); }, [this] { closed = true; }})) {
    // A null character ends a STOMP frame. It is added apart because a C string literal would stop
    // at it.
    const QChar end(QChar::Null);
    SendRaw(QString("CONNECT\naccept-version:1.1,1.0\nheart-beat:10000,10000\nhost:127.0.0.1\n\n") + end);
    SendRaw(QString("SUBSCRIBE\nid:sub-%1\ndestination:/topic/public/%1\n\n").arg(_gameId) + end);
    SendFrame("/app/chat.addUser", {{"type", "JOIN"}, {"sender", QString::number(playerId)}, {"gameId", _gameId}});
}

// A message must have been heard before the first call: value_or works out LastRun even when a
// move index is given.
Json TestSocket::Send(const char* type, const std::vector<int>& cells, std::optional<int> moveIndex) {
    const Json move = {{"gameId", _gameId},
                       {"indices", cells},
                       {"moveIndex", moveIndex.value_or(LastRun().at("move_index").get<int>())}};
    const Json message = {
        {"type", type}, {"content", "SendData"}, {"senderUserId", _playerId}, {"gameId", _gameId}, {"moveDto", move}};
    // The answer has to arrive during SendFrame itself, as nothing here waits for it.
    const std::size_t before = heard.size();
    SendFrame("/app/game.sendMessage",
              {{"gameId", _gameId}, {"encryptedData", Encipher(Dump(message), _key).toStdString()}});
    EXPECT_EQ(heard.size(), before + 1) << type;
    EXPECT_EQ(heard.back().at("type"), type);
    // The answer may leave its sender out or name 0, as a real server may.
    if (const Json& answer = heard.back(); answer.contains("senderUserId") && answer.at("senderUserId") != 0)
        EXPECT_EQ(answer.at("senderUserId"), _playerId);
    return heard.back();
}

void TestSocket::SendFrame(const QString& destination, const Json& body) {
    const QString text = Dump(body);
    // One arg call fills all three places in a single pass, so "%1" inside the JSON stays as it
    // is.
    SendRaw(QString("SEND\ncontent-length:%1\ndestination:%2\ncontent-type:application/json;charset=UTF-8\n\n%3")
                .arg(QString::number(text.size()), destination, text) +
            QChar(QChar::Null));
}

void TestSocket::Hear(const QString& text) {
    if (!text.startsWith("MESSAGE\n"))
        return;
    // The body is all that follows the first blank line, less the closing null character.
    const Json envelope = Parse(text.section("\n\n", 1).chopped(1).toUtf8());
    heard.push_back(Parse(Decipher(envelope.at("encryptedData").get<QString>().toLatin1(), _key).value()));
}

Json PlayTest::Call(const QByteArray& method, int playerId, const QString& path, const QByteArray& body) {
    const Headers headers = {{"Content-Type", "application/json"},
                             {"Authorization", "Bearer " + server->IssueToken(playerId).toLatin1()}};
    const Response response = server->Handle({method, QUrl(options.apiOrigin + "/api" + path), headers, body});
    EXPECT_EQ(response.status, 200) << path.toStdString() << ' ' << response.body.toStdString();
    return Parse(response.body);
}

Json PlayTest::FetchBoard(int playerId, const Json& gameId, bool withHistory) {
    return Post(playerId, QString("/run/%1/fetch_board/").arg(gameId.get<int>()),
                {{"includeHistory", withHistory ? "True" : "False"}});
}

void PlayTest::Advance(qint64 duration) {
    constexpr qint64 Step = 250;
    // The duration is rounded up to whole steps: 600 gives three ticks and ends at 750.
    for (const qint64 end = now + duration; now < end;) {
        now += Step;
        server->Tick();
    }
}

} // namespace DevServer

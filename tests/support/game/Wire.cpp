/*
 * Carries the app's HTTP requests and socket frames to the dev server and spoils them on the way
 * as the rules say. A request takes its rule, waits, is answered by the rule or the server, may be
 * altered, and waits again. Socket lines are joined to the server after a handshake, and their
 * frames may be held back too. Keys seen in the server's HTTP answers are kept, because the
 * recorded match messages can be read only with them.
 */
#include "support/game/Wire.h"

#include "devserver/Server.h"
#include "platform/core/Checked.h"
#include "server/ServerUtilities.h"
#include "support/platform/FakePlatform.h"

#include <limits>

Wire::Rule& Wire::Rule::Delay(double seconds) {
    _delay = seconds;
    return *this;
}

Wire::Rule& Wire::Rule::DelayAnswer(double seconds) {
    _answerDelay = seconds;
    return *this;
}

Wire::Rule& Wire::Rule::Reply(int status, const QString& body) {
    return Answer([=](const Request&) { return Response::Reply(status, body.toUtf8()); });
}

Wire::Rule& Wire::Rule::Answer(std::function<Response(const Request&)> answer) {
    // There is one slot for the answer, so Reply, Answer and Drop replace one another and the last
    // call counts.
    _answer = std::move(answer);
    return *this;
}

Wire::Rule& Wire::Rule::Drop() {
    return Answer([](const Request&) { return Response::NoReply(); });
}

Wire::Rule& Wire::Rule::Hang() {
    _hangs = true;
    return *this;
}

Wire::Rule& Wire::Rule::DropAnswer() {
    // DropAnswer, Garble, Edit and Spoil share this one slot, so they don't add up: Garble
    // followed by Edit only edits.
    _spoil = [](Response& response) { response = Response::NoReply(); };
    return *this;
}

Wire::Rule& Wire::Rule::Garble() {
    // The division rounds down, so a body of 9 bytes keeps its first 4. The status stays as it
    // was.
    _spoil = [](Response& response) { response.body.truncate(response.body.size() / 2); };
    return *this;
}

Wire::Rule& Wire::Rule::Edit(std::function<void(Json&)> edit) {
    _spoil = [edit = std::move(edit)](Response& response) {
        Json body = Json::Parse(response.Text());
        edit(body);
        response.body = body.Dump().toUtf8();
    };
    return *this;
}

Wire::Rule& Wire::Rule::Spoil(std::function<void(Response&)> spoil) {
    _spoil = std::move(spoil);
    return *this;
}

// The handlers hold a bare pointer to this object, so the destructor must empty them while the
// platform lives on. The server's tick is tied to the scope instead.
Wire::Wire(FakePlatform& platform, DevServer::Server& server) : _platform(platform), _server(server) {
    platform.http.handler = [this](Request request) { return Carry(std::move(request)); };
    platform.webSockets.peer = [this](const std::shared_ptr<FakeLine>& line) { _scope.Run(Connect(line)); };
    FrameLoop::OnUpdate().Add(&_scope, [this] { _server.Tick(); });
}

Wire::~Wire() {
    _platform.http.handler = {};
    _platform.webSockets.peer = {};
}

Wire::Rule& Wire::Times(int count, const QString& route) {
    // New rules go to the front, where TakeRule looks first. A list keeps the returned reference
    // valid while more rules are added, until ClearRules.
    Rule& rule = _rules.emplace_front();
    rule._route = route;
    rule._usesLeft = count;
    return rule;
}

Wire::Rule& Wire::Always(const QString& route) {
    return Times(std::numeric_limits<int>::max(), route);
}

void Wire::GoOffline() {
    _isOffline = true;
    CutSocket();
}

void Wire::GoOnline() {
    _isOffline = false;
    // This also lifts a cut made by CutSocket alone. Lines that were dropped stay closed, so the
    // app has to connect anew.
    RestoreSocket();
}

void Wire::CutSocket() {
    _isSocketCut = true;
    for (const auto& line : _platform.webSockets.lines)
        line->Drop();
}

std::vector<Wire::Request> Wire::Requests(const QString& route) const {
    return _platform.http.RequestsTo(route);
}

int Wire::Count(const QString& route) const {
    return static_cast<int>(Requests(route).size());
}

Wire::Request Wire::Last(const QString& route) const {
    const auto requests = Requests(route);
    if (requests.empty())
        throw Error("No request went to " + route);
    return requests.back();
}

Json Wire::LastBody(const QString& route) const {
    // A request without a body gives a JSON null.
    return Json::Parse(QString::fromUtf8(Last(route).body.value_or("null")));
}

void Wire::ClearRequests() {
    _platform.http.traffic.clear();
}

QStringList Wire::SentFrames() const {
    QStringList frames;
    // Frames are grouped by connection and not merged by time: all of the first line's come before
    // those of the second.
    for (const auto& line : _platform.webSockets.lines)
        frames += line->sent;
    return frames;
}

QStringList Wire::ReceivedFrames() const {
    QStringList frames;
    for (const auto& line : _platform.webSockets.lines)
        frames += line->delivered;
    return frames;
}

std::vector<Json> Wire::SentMessages(const QString& type) const {
    return MessagesIn(SentFrames(), type);
}

std::vector<Json> Wire::ReceivedMessages(const QString& type) const {
    return MessagesIn(ReceivedFrames(), type);
}

Task<Wire::Response> Wire::Carry(Request request) {
    // Checked before a rule is taken, so requests made offline use up none.
    if (_isOffline)
        co_return Response::NoReply();
    // A copy, because the test may clear or add rules while this request waits.
    const Rule rule = TakeRule(request);
    if (rule._hangs)
        co_return co_await FakeHttp::Silence();
    if (rule._delay > 0)
        co_await RealDelay(rule._delay);

    // The server can be bypassed here, but an answer made by the rule still passes through the
    // spoiling step below.
    Response response = rule._answer ? rule._answer(request) : Serve(request);
    if (rule._spoil)
        rule._spoil(response);
    co_await RealDelay(rule._answerDelay);
    // Going offline after the first check doesn't keep the request from the server. It is handled
    // there, and only its answer is lost.
    co_return _isOffline ? Response::NoReply() : response;
}

Wire::Rule Wire::TakeRule(const Request& request) {
    for (Rule& rule : _rules) {
        // A spent rule stays in the list and is passed over. After Always("/a") and then
        // Once("/a").Reply(503), the first request gets 503 and later ones fall to the older rule.
        // An empty route matches any address.
        if (rule._usesLeft > 0 && request.url.contains(rule._route)) {
            --rule._usesLeft;
            return rule;
        }
    }
    return chance ? chance(request) : Rule();
}

Wire::Response Wire::Serve(const Request& request) {
    DevServer::Request arrived{
        .method = request.method.toLatin1(), .url = QUrl(request.url), .body = request.body.value_or(QByteArray())};
    for (const auto& [name, value] : request.headers)
        arrived.headers.emplace_back(name.toUtf8(), value.toUtf8());

    const DevServer::Response answer = _server.Handle(arrived);
    // The failure is noted without stopping the test, and the app still gets the refusal as its
    // answer.
    if (answer.fault != DevServer::ClientFault::None)
        ADD_FAILURE() << "The server refused " << request.method << ' ' << request.url << ": " << answer.body.data();

    // The text search spares other answers the parsing. The key is taken from the server's own
    // answer, before a rule can garble or edit it, and may stand at the top or under "results".
    if (answer.body.contains("\"encryption_key\"")) {
        const Json reply = Json::Parse(QString::fromUtf8(answer.body));
        if (const Json run = reply.Has("results") ? reply["results"] : reply; run.Has("encryption_key"))
            _matchKeys.Set(run["id"].ToInt(), run["encryption_key"].ToText());
    }
    return Response::Reply(answer.status, answer.body);
}

Task<> Wire::Connect(std::shared_ptr<FakeLine> line) {
    if (_handshakeSeconds > 0)
        co_await RealDelay(_handshakeSeconds);
    // The app may have closed the line during the handshake.
    if (!line->IsConnecting())
        co_return;
    if (_isSocketCut) {
        line->Drop("Connection refused");
        co_return;
    }
    EXPECT_EQ(line->url, _server.ClientRoots().socketAddress);

    line->Accept();
    // The line lets go of its callbacks when it closes, and that closes the server's end.
    const std::shared_ptr<DevServer::Socket> socket = _server.Connect({
        .send = [this, line](const QString& text) { _scope.Run(Carry(line, [line, text] { line->Deliver(text); })); },
        .close = [line] { line->Close(); },
    });
    // The line stores this callback, so it is held weakly here. The callback shares ownership of
    // the server's socket until the line clears it.
    line->onReceived = _scope.Guard([this, weak = std::weak_ptr(line), socket](const QString& text) {
        if (const auto line = weak.lock())
            _scope.Run(Carry(line, [socket, text] { socket->Receive(text); }));
    });
}

Task<> Wire::Carry(std::shared_ptr<FakeLine> line, std::function<void()> arrive) {
    // Without a frame time the frame arrives within this call.
    if (_frameSeconds > 0) {
        co_await RealDelay(_frameSeconds);
        // What was on its way is lost with the line.
        if (!line->IsOpen())
            co_return;
    }
    arrive();
}

QStringList Wire::MatchKeys() const {
    QStringList keys;
    for (const auto& [match, key] : _matchKeys)
        keys << key;
    return keys;
}

std::vector<Json> Wire::MessagesIn(const QStringList& frames, const QString& type) const {
    std::vector<Json> messages;
    for (const QString& frame : frames) {
        // A STOMP body starts after the first blank line and ends at a null character. Frames
        // whose body is no JSON, such as a handshake, become a null value and are skipped below
        // for want of encrypted data.
        const Json envelope = Json::TryParse(frame.section("\n\n", 1).section(QChar::Null, 0, 0)).value_or(Json());
        if (envelope["encryptedData"].ToText().isEmpty())
            continue;
        // The match must have been described in an HTTP answer before its messages can be
        // deciphered.
        const QString& key = _matchKeys.At(envelope["gameId"].ToInt());
        const Json message = Json::Parse(ServerUtilities::Decrypt(envelope["encryptedData"].ToText(), key));
        if (type.isEmpty() || message["type"].ToText() == type)
            messages.push_back(message);
    }
    return messages;
}

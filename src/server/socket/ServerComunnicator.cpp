/*
 * Keeps the match's STOMP connection over a web socket. SetGameData stores what the connection
 * needs and calls Connect, JoinGame does the handshake, and from then on Send encrypts what goes
 * out while Receive decrypts what comes in and passes it to the stored handler. A loss goes
 * through Lose to RetryOnce, which may call Connect again with the same data. Connect and Close
 * both end the `_connection` scope and raise `_attempt`, which tells a waiting SetGameData that
 * its attempt has been replaced.
 */
#include "server/socket/ServerComunnicator.h"

#include "foundation/log/Log.h"
#include "platform/Device.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Lifetime.h"
#include "server/Redaction.h"
#include "server/ServerUtilities.h"
#include "server/settings/URLManager.h"
#include "server/socket/Frame.h"
#include "server/socket/MatchHooks.h"

#include <QUrl>

namespace Tessaron::Server::Socket {

namespace {

constexpr auto JoinDestination = "/app/chat.addUser";
constexpr auto GameDestination = "/app/game.sendMessage";
constexpr auto ChatDestination = "/app/chat.sendMessage";
constexpr auto PlainContent = "SendData";

/// The server's CONNECTED is not waited for; this pause lets it keep up.
constexpr double HandshakePause = 0.02;

} // namespace

ServerComunnicator::ServerComunnicator()
    : _webSocketAddress(Managers::URLTools::URLManager::Instance()->url.socketAddress) {
    Platform::Device::Get().OnQuitting.Add(this, [this] { Close(); });
}

ServerComunnicator* ServerComunnicator::Instance() {
    return &PerScene<ServerComunnicator>();
}

// False means that another Connect or a Close overtook this attempt. True means only that the
// attempt is over; whether it succeeded is for IsOpen to tell.
Task<bool> ServerComunnicator::SetGameData(int gameId, QString encryptionKey, QString sender,
                                           MessageHandler onMessage) {
    mGameId = gameId;
    mEncryptionKey = std::move(encryptionKey);
    mSenderUsername = std::move(sender);
    OnMessageFunction = std::move(onMessage);
    Connect();
    // Read after Connect, which raises it: if it goes from 4 to 5, this call waits on 5. Read
    // earlier, it would differ at once and the result would be false.
    const int attempt = _attempt;
    co_await WaitWhile([this, attempt] { return IsConnecting() && _attempt == attempt; });
    if (_attempt != attempt)
        co_return false;
    if (IsOpen())
        Log::Debug("Socket is connected");
    co_return true;
}

void ServerComunnicator::Send(const QString& type, const QString& sender, int senderUserId, const MoveDto& move,
                              bool includeHistory, const QString& itemCode) {
    // Before the first connection, and after a Close that found the socket not open, there is
    // nothing to send on and the message is dropped.
    if (!mWS)
        return;
    Unobserved::Catch([&] {
        const MessageField_SEND message{.type = type,
                                        .content = itemCode.isEmpty() ? PlainContent : itemCode,
                                        .sender = sender,
                                        .senderUserId = senderUserId,
                                        .gameId = mGameId,
                                        .moveDto = move,
                                        .includeHistory = includeHistory};
        // The game id is repeated outside the encrypted part.
        const MessageBody envelope{.gameId = mGameId,
                                   .encryptedData = ServerUtilities::Encrypt(ToJson(message).Dump(), mEncryptionKey)};
        mWS->Send(Frame::Send(GameDestination, ToJson(envelope).Dump()).ToText());
    });
}

void ServerComunnicator::Close() {
    // The handlers must go first, or the close below would reach Lose as a loss and could start a
    // retry.
    _connection.EndScope();
    ++_attempt;
    if (std::exchange(_state, State::Closed) == State::Open) {
        Log::Information("Close Socket!!!!!!!!!");
        mWS->Close();
    } else {
        mWS.reset();
    }
}

// Gives up an open line but, unlike Close, leaves room for a retry. Lose comes first so that the
// loss counts as Failed; the OnClose that follows then finds the state Closed and changes nothing.
void ServerComunnicator::Drop() {
    if (!IsOpen())
        return;
    Lose(Loss::Failed);
    mWS->Close();
}

// Only builds the text; nothing is sent here.
QString ServerComunnicator::SendJSON() const {
    const Json body =
        Json::Object({{"type", StompFrame::SEND_CHAT}, {"content", "Hello"}, {"sender", mSenderUsername}});
    return Frame::Send(ChatDestination, body.Dump()).ToText();
}

void ServerComunnicator::Connect() {
    _connection.EndScope();
    _state = State::Connecting;
    ++_attempt;
    mWS = Platform::WebSockets::Get().Connect(_webSocketAddress);
    // The routine is kept so that Lose can stop a handshake that is still under way.
    mWS->OnOpen.Add(&_connection, [this] { _joining = _connection.Run(JoinGame()); });
    mWS->OnMessage.Add(&_connection, [this](const QString& text) { Receive(text); });
    mWS->OnError.Add(&_connection, [this](const QString&) { Lose(Loss::Failed); });
    mWS->OnClose.Add(&_connection, [this] {
        Log::Information("Close Socket!!!!!!!!!");
        Lose(Loss::ClosedByServer);
    });
}

// The order matters: the subscription goes out before the JOIN, so that what the server publishes
// in answer to it can be received.
Task<> ServerComunnicator::JoinGame() {
    mWS->Send(Frame::Connect(QUrl(_webSocketAddress).host()).ToText());
    co_await RealDelay(HandshakePause);
    mWS->Send(Frame::Subscribe(mGameId).ToText());
    co_await RealDelay(HandshakePause);
    const MessageField_SEND join{.type = StompFrame::JOIN, .sender = mSenderUsername, .gameId = mGameId};
    mWS->Send(Frame::Send(JoinDestination, ToJson(join).Dump()).ToText());

    // Set before the hook is called, since a MatchLine transmits only while the socket is open and
    // the hook may want to send.
    _state = State::Open;
    // The retry has succeeded, so the next loss may have one of its own.
    _retrying = false;
    Log::Debug("Socket Is Connected");
    if (auto* hooks = MatchHooks::Find())
        hooks->OnSocketOpened();
}

void ServerComunnicator::Receive(const QString& text) {
    // Declared outside the try so that the handler runs after it: an Error from the handler is not
    // taken for an unreadable frame.
    Json message;
    try {
        const auto frame = Frame::Parse(text);
        // Heart-beats and frames other than MESSAGE are skipped without telling the hooks.
        if (!frame || frame->command != StompFrame::MESSAGE)
            return;
        const auto envelope = ParseJson<MessageBody>(frame->body);
        const QString plain = ServerUtilities::Decrypt(envelope.encryptedData, mEncryptionKey);
        // Text that does not parse becomes a null value and so fails the same test as an array
        // would.
        message = Json::TryParse(plain).value_or(Json());
        if (!message.IsObject())
            throw Error("The message is not a JSON object");
        Log::Information(Redact(plain));
    } catch (const Error& error) {
        Log::Warning("Dropped a socket frame: {Reason}", Redact(error.Message()));
        if (auto* hooks = MatchHooks::Find())
            hooks->OnUnreadableFrame();
        return;
    }
    // A copy, because the handler may connect again and so replace itself.
    if (const MessageHandler handler = OnMessageFunction)
        handler(message);
}

void ServerComunnicator::Lose(Loss loss) {
    // An error is followed by a close, which is the same loss.
    if (std::exchange(_state, State::Closed) == State::Closed)
        return;
    // Otherwise the handshake could go on after its pause and set the state back to Open on a dead
    // socket.
    _joining.Stop();
    // Posted and not called directly, because Connect replaces the socket whose callback may be
    // running, and Drop still has to close the old one.
    FrameLoop::Post(_connection.Guard([this, loss] { RetryOnce(loss); }));
}

// `_retrying` stays set until a JoinGame completes, so a retry that fails is not followed by
// another from here.
void ServerComunnicator::RetryOnce(Loss loss) {
    auto* hooks = MatchHooks::Find();
    if (!hooks || _retrying || !hooks->CanRetrySocket())
        return;
    if (loss == Loss::ClosedByServer && !hooks->RetriesAfterClose())
        return;
    Log::Debug("Start Retrying");
    _retrying = true;
    hooks->OnSocketRetrying();
    Log::Information("Retry Socket");
    Connect();
}

} // namespace Tessaron::Server::Socket

#pragma once

#include "platform/WebSocket.h"
#include "server/socket/SocketMessages.h"
#include "server/socket/StompFrame.h"

namespace Tessaron::Server::Socket {

/// The real-time channel of one match: STOMP on a WebSocket, with enciphered bodies. After a loss it tries once to
/// reconnect; anything more is up to the controller (see MatchHooks). It ends with its scene, as the match does.
class ServerComunnicator : public Scope {
public:
    using MessageHandler = std::function<void(const Json&)>;

    ServerComunnicator();

    static ServerComunnicator* Instance();
    void CallEmpty() {}

    /// Replaces the connection. The task never fails: it ends when the attempt has opened, failed or been replaced,
    /// and gives false when it was replaced or called off, since its outcome is then another's to tell. Dropping it
    /// leaves the attempt running.
    Task<bool> SetGameData(int gameId, QString encryptionKey, QString sender, MessageHandler onMessage);

    /// True from the JOIN until the connection is lost or closed.
    bool IsOpen() const { return _state == State::Open; }
    bool IsConnecting() const { return _state == State::Connecting; }

    /// The item code is that of an emoji or a chat phrase. A message sent while the socket is not open is lost.
    void Send(const QString& type, const QString& sender, int senderUserId, const MoveDto& move,
              bool includeHistory = false, const QString& itemCode = {});

    /// Also calls off an attempt. No message, hook or reconnect follows.
    void Close();
    /// Gives an open line up as lost, as if it had been cut: the reconnect follows as after any loss.
    void Drop();

    /// A sample chat frame for developers; it is not sent.
    QString SendJSON() const;

private:
    enum class State { Closed, Connecting, Open };
    enum class Loss { Failed, ClosedByServer };

    void Connect();
    Task<> JoinGame();
    void Receive(const QString& text);
    void Lose(Loss loss);
    void RetryOnce(Loss loss);

    QString _webSocketAddress;
    int mGameId = 0;
    QString mSenderUsername;
    QString mEncryptionKey;
    MessageHandler OnMessageFunction;

    State _state = State::Closed;
    int _attempt = 0;
    /// The one reconnect has been used since the last opening.
    bool _retrying = false;
    Routine _joining;
    std::unique_ptr<Platform::WebSocket> mWS;
    /// Owns all that the current connection has started, so that a replaced one falls silent.
    Scope _connection;
};

} // namespace Tessaron::Server::Socket

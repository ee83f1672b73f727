#pragma once

#include "server/socket/SocketMessages.h"

#include <deque>
#include <functional>
#include <optional>

namespace Tessaron::Server::Socket {

/// A controller's side of the match socket: whether the line is up, the messages that wait for it, and the player's
/// move (a word or a paid command) that is kept from the moment it is sent until its verdict. A kept move that is not
/// on the line, since it was asked for while the line was down or the line it went on was lost, waits for the first
/// snapshot after, which tells whether the server has it, whether its turn is over, or whether it goes now.
class MatchLine {
public:
    struct Outgoing {
        QString type;
        MoveDto move;
        bool includeHistory = false;
        /// The code of an emoji or a chat phrase.
        QString itemCode;
    };

    struct Options {
        /// Each message waits until something has arrived since the last went out.
        bool onePerAnswer = false;
        /// Besides an open line, what a message needs to go out; the rest are dropped.
        std::function<bool()> mayTransmit;
        std::function<QString()> senderName;
        std::function<int()> senderId;
        /// Called as each message goes out.
        std::function<void(const Outgoing&)> onSent;
        /// Chat that went out on a line that was lost before anything came back, so that it may never have left.
        std::function<void(const Outgoing&)> onChatLost;
    };

    explicit MatchLine(Options options) : _options(std::move(options)) {}

    bool IsOpen() const;

    /// Sends or queues the message. With the line down, only what is not bound to a turn waits for it, chat and
    /// emoji; the rest is dropped, and false tells so.
    bool Post(Outgoing message);
    /// Something has arrived, or the last answer is given up for lost, so the next message may go.
    void Heard();
    void Remove(const QString& type);
    int Waiting(const QString& type) const;

    /// The line has been opened again: what waited for a turn that may be over is dropped, and the kept move is no
    /// longer on the line, as the server may or may not have had it.
    void Reopened();
    /// The match is over: nothing waits any more.
    void Clear();

    /// Keeps the move until its verdict, without sending it.
    void Keep(Outgoing move);
    /// Sends the kept move, when the line takes it. True when it is on the line.
    bool SendKept();
    bool Keeps() const { return _kept.has_value(); }
    bool KeptOnLine() const { return _kept && _kept->onLine; }
    bool KeptWaits() const { return _kept && !_kept->onLine; }
    /// Whether it has gone out on some line, so that the server may have had it.
    bool KeptEverSent() const { return _kept && _kept->sent; }
    const Outgoing* Kept() const { return _kept ? &_kept->move : nullptr; }
    /// Its verdict has come, or its turn is over.
    void Release() { _kept.reset(); }
    /// Its answer may have been a frame that could not be read: it waits as if off the line, for a snapshot to tell.
    void KeptUnheard() {
        if (_kept)
            _kept->onLine = false;
    }

private:
    struct KeptMove {
        Outgoing move;
        bool onLine = false;
        bool sent = false;
    };

    bool MayTransmit() const;
    void SendNext();
    void Transmit(const Outgoing& message);

    Options _options;
    std::deque<Outgoing> _outbox;
    /// A message has gone out and nothing has arrived since.
    bool _inProcess = false;
    std::optional<Outgoing> _lastSent;
    std::optional<KeptMove> _kept;
};

} // namespace Tessaron::Server::Socket

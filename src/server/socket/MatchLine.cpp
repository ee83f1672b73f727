#include "server/socket/MatchLine.h"

#include "foundation/log/Log.h"
#include "server/socket/ServerComunnicator.h"
#include "server/socket/StompFrame.h"

namespace Tessaron::Server::Socket {

namespace {

/// Chat belongs to the match and not to a turn, so it may still go once the line is back.
bool OutlivesTheLine(const QString& type) {
    return type == StompFrame::SEND_CHAT || type == StompFrame::SEND_EMOJI;
}

} // namespace

bool MatchLine::IsOpen() const {
    return ServerComunnicator::Instance()->IsOpen();
}

bool MatchLine::MayTransmit() const {
    return IsOpen() && (!_options.mayTransmit || _options.mayTransmit());
}

bool MatchLine::Post(Outgoing message) {
    if (!MayTransmit() && !OutlivesTheLine(message.type)) {
        if (!IsOpen())
            Log::Information("Socket Disconnected i cant send " + message.type + " request");
        return false;
    }
    // On a slow line the polls would otherwise pile up in front of the player's moves.
    if (message.type == StompFrame::FETCH_DATA && Waiting(message.type) > 0)
        return true;
    _outbox.push_back(std::move(message));
    SendNext();
    return true;
}

void MatchLine::Heard() {
    // While the line is down, what went last is still unanswered, as its reopening must know.
    if (!IsOpen())
        return;
    _inProcess = false;
    SendNext();
}

void MatchLine::Remove(const QString& type) {
    std::erase_if(_outbox, [&type](const Outgoing& next) { return next.type == type; });
}

int MatchLine::Waiting(const QString& type) const {
    return static_cast<int>(std::ranges::count(_outbox, type, &Outgoing::type));
}

void MatchLine::Reopened() {
    // What waited was meant for a turn that may be over, and a move among it could be one too many.
    std::erase_if(_outbox, [](const Outgoing& next) { return !OutlivesTheLine(next.type); });
    // Sent again it could be said twice, so the player is told instead.
    if (_inProcess && _lastSent && OutlivesTheLine(_lastSent->type) && _options.onChatLost)
        _options.onChatLost(*_lastSent);
    _inProcess = false;
    if (_kept)
        _kept->onLine = false;
}

void MatchLine::Clear() {
    _outbox.clear();
    _inProcess = false;
    _lastSent.reset();
    _kept.reset();
}

void MatchLine::Keep(Outgoing move) {
    _kept = KeptMove{.move = std::move(move)};
}

bool MatchLine::SendKept() {
    if (!_kept)
        return false;
    if (!_kept->onLine && MayTransmit())
        _kept->onLine = Post(_kept->move);
    if (!_kept->onLine)
        Log::Information("The {Type} waits for the line", _kept->move.type);
    return _kept->onLine;
}

void MatchLine::SendNext() {
    while (!_outbox.empty() && MayTransmit() && !(_options.onePerAnswer && _inProcess)) {
        const Outgoing next = std::move(_outbox.front());
        _outbox.pop_front();
        Transmit(next);
    }
}

void MatchLine::Transmit(const Outgoing& message) {
    _inProcess = true;
    _lastSent = message;
    if (_kept && _kept->onLine && message.type == _kept->move.type)
        _kept->sent = true;
    if (_options.onSent)
        _options.onSent(message);
    ServerComunnicator::Instance()->Send(message.type, _options.senderName ? _options.senderName() : QString(),
                                         _options.senderId ? _options.senderId() : 0, message.move,
                                         message.includeHistory, message.itemCode);
}

} // namespace Tessaron::Server::Socket

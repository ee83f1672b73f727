/*
 * Builds the client's STOMP frames and converts between a Frame and its text: a command line,
 * "key:value" lines, an empty line, the body and a closing null character.
 */
#include "server/socket/Frame.h"

#include "server/socket/StompFrame.h"

namespace Tessaron::Server::Socket {

namespace {

bool IsPadding(QChar character) {
    return character.isNull() || character == '\r' || character == '\n';
}

// Moves `rest` past the line it returns. Trimming also removes the "\r" of a "\r\n" ending.
QStringView TakeLine(QStringView& rest) {
    const qsizetype end = rest.indexOf('\n');
    if (end < 0)
        throw Error("The frame ends inside its headers");
    const QStringView line = rest.first(end);
    rest = rest.sliced(end + 1);
    return line.trimmed();
}

} // namespace

Frame Frame::Connect(const QString& host) {
    return {StompFrame::CONNECT, {{"accept-version", "1.1,1.0"}, {"heart-beat", "10000,10000"}, {"host", host}}, {}};
}

// Game 7 gives the id "sub-7" and the destination "/topic/public/7".
Frame Frame::Subscribe(int gameId) {
    const QString id = QString::number(gameId);
    return {StompFrame::SUBSCRIBE, {{"id", "sub-" + id}, {"destination", "/topic/public/" + id}}, {}};
}

Frame Frame::Send(const QString& destination, const QString& json) {
    return {StompFrame::SEND,
            {{"content-length", QString::number(json.size())},
             {"destination", destination},
             {"content-type", "application/json;charset=UTF-8"}},
            json};
}

std::optional<Frame> Frame::Parse(const QString& text) {
    QStringView rest = text;
    while (!rest.isEmpty() && IsPadding(rest.front()))
        rest = rest.sliced(1);
    // Nothing but line breaks is a heart-beat.
    if (rest.isEmpty())
        return std::nullopt;

    Frame frame;
    frame.command = TakeLine(rest).toString();
    // The empty line ends the headers. Only the first colon splits, so a value such as "/a:b"
    // stays whole; a line without a colon is skipped.
    for (QStringView line = TakeLine(rest); !line.isEmpty(); line = TakeLine(rest)) {
        if (const qsizetype colon = line.indexOf(':'); colon >= 0)
            frame.headers.Set(line.first(colon).trimmed().toString(), line.sliced(colon + 1).trimmed().toString());
    }
    // Removes the closing null character and any line breaks before or after it.
    while (!rest.isEmpty() && IsPadding(rest.back()))
        rest.chop(1);
    frame.body = rest.toString();
    return frame;
}

QString Frame::ToText() const {
    QString text = command + '\n';
    for (const auto& [key, value] : headers)
        text += key + ':' + value + '\n';
    return text + '\n' + body + QChar(QChar::Null);
}

} // namespace Tessaron::Server::Socket

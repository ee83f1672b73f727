/*
 * Parse cuts the text at the first blank line and the first null character into command, headers
 * and body, and Text joins them again in the same layout.
 */
#include "devserver/match/socket/Frame.h"

#include <QStringList>

namespace DevServer {

std::optional<Frame> Frame::Parse(const QString& text) {
    const qsizetype headEnd = text.indexOf("\n\n");
    const qsizetype end = text.indexOf(QChar::Null);
    // A missing null gives -1, which is below headEnd, so it is refused before the body is cut.
    // Only white space may follow the null.
    if (headEnd < 0 || end < headEnd || !text.sliced(end + 1).trimmed().isEmpty())
        return std::nullopt;

    QStringList lines = text.first(headEnd).split('\n');
    Frame frame{.command = lines.takeFirst(), .body = text.first(end).sliced(headEnd + 2)};
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            return std::nullopt;
        // When a header is repeated, emplace keeps the first value.
        frame.headers.emplace(line.first(colon), line.sliced(colon + 1));
    }
    const QString length = frame.Header("content-length");
    // The length counts UTF-8 bytes and not QString units: a body of four Persian letters has
    // length 8.
    if (!length.isEmpty() && length != QString::number(frame.body.toUtf8().size()))
        return std::nullopt;
    return frame;
}

QString Frame::Text() const {
    QString text = command + '\n';
    for (const auto& [name, value] : headers)
        text += name + ':' + value + '\n';
    return text + '\n' + body + QChar(QChar::Null);
}

QString Frame::Header(const QString& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? QString() : found->second;
}

} // namespace DevServer

#pragma once

#include <QString>

#include <map>
#include <optional>

namespace DevServer {

/// A STOMP frame. The header values in use need no escapes.
struct Frame {
    QString command;
    std::map<QString, QString> headers = {};
    QString body = {};

    /// Nothing when the text is not one whole frame, or its content length is wrong.
    static std::optional<Frame> Parse(const QString& text);
    QString Text() const;
    /// Empty when there is no such header.
    QString Header(const QString& name) const;
};

} // namespace DevServer

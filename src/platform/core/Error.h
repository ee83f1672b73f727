#pragma once

#include <QString>

#include <exception>
#include <functional>

/// The root of every error that the game raises.
class Error : public std::exception {
public:
    Error() = default;
    explicit Error(QString message) : _message(std::move(message)) {}

    /// The text for the player or the log.
    virtual QString Message() const { return _message; }
    const char* what() const noexcept override;

private:
    QString _message;
    mutable QByteArray _utf8;
};

/// An argument, index or key that the callee cannot accept.
class ArgumentError : public Error {
public:
    using Error::Error;
};

QString MessageOf(const std::exception& error);
QString MessageOf(const std::exception_ptr& error);

/// Where errors end up that no caller can see: those of detached tasks, handlers and frame updates.
namespace Unobserved {

void Report(const std::exception_ptr& error);

/// Runs the action and reports whatever it throws.
void Catch(const std::function<void()>& action);

/// Hears every report besides the log; an empty listener removes it.
void SetListener(std::function<void(const QString& message)> listener);

} // namespace Unobserved

/*
 * Turns exceptions into text and passes those that no caller will handle to the log and to one
 * optional listener. Catch runs an action and gives whatever it throws to Report, which gets its
 * text through MessageOf.
 */
#include "platform/core/Error.h"

#include <QDebug>

namespace {
std::function<void(const QString&)> unobservedListener;
}

const char* Error::what() const noexcept {
    // The bytes stay in the object because the returned pointer must outlive this call; it holds
    // until the next what() or the object's end.
    _utf8 = Message().toUtf8();
    return _utf8.constData();
}

QString MessageOf(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

QString MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return MessageOf(known);
    } catch (...) {
        return "unknown error";
    }
}

namespace Unobserved {

void Report(const std::exception_ptr& error) {
    const QString message = MessageOf(error);
    qCritical().noquote() << "Unobserved error:" << message;
    if (unobservedListener)
        unobservedListener(message);
}

void Catch(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        Report(std::current_exception());
    }
}

void SetListener(std::function<void(const QString&)> listener) {
    unobservedListener = std::move(listener);
}

} // namespace Unobserved

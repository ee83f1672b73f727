/*
 * Builds one TLS configuration at first use and hands out copies of it, merging in the system's
 * authorities when there are extra ones.
 */
#include "platform/desktop/net/Tls.h"

#include "platform/core/Error.h"
#include "platform/core/FrameLoop.h"

namespace Platform {

TlsTrust::TlsTrust(const QByteArray& extraCertificates) : _state(std::make_shared<State>()) {
    if (extraCertificates.isEmpty())
        return;
    _state->extra = QSslCertificate::fromData(extraCertificates);
    if (_state->extra.isEmpty())
        throw ArgumentError("The extra trusted certificate is not in PEM form");
    // The future of std::async blocks in its destructor, so the last owner of the state waits for
    // an unfinished read.
    _state->system = std::async(std::launch::async, &QSslConfiguration::systemCaCertificates);
}

Task<QSslConfiguration> TlsTrust::Configuration() const {
    // Keeps the state alive through the waits, even if this TlsTrust is destroyed meanwhile.
    const std::shared_ptr<State> state = _state;
    const auto loading = [&state] {
        // The future is valid only between the start of the worker and get(), so without extra
        // certificates nothing waits, and the merge below happens once.
        return state->system.valid() && state->system.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    };
    while (loading())
        co_await NextFrame();
    if (!state->tls)
        state->tls = QSslConfiguration::defaultConfiguration();
    // Naming any authority switches off the loading of the system's on demand.
    if (state->system.valid())
        state->tls->setCaCertificates(state->system.get() + state->extra);
    co_return *state->tls;
}

} // namespace Platform

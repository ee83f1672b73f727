#pragma once

#include "platform/Http.h"

#include <deque>

/// Hands each request to a function and records the traffic. Time limits hold as on a real line.
class FakeHttp : public Platform::Http {
public:
    struct Exchange {
        Platform::HttpRequest request;
        /// Empty while the transfer runs, and after it was cancelled.
        std::optional<Platform::HttpResponse> response;
    };

    using Handler = std::function<Task<Platform::HttpResponse>(Platform::HttpRequest)>;

    Task<Platform::HttpResponse> Send(Platform::HttpRequest request) override;

    /// Sets a handler that answers at once.
    void Answer(std::function<Platform::HttpResponse(const Platform::HttpRequest&)> answer);
    /// An answer that never comes, for handlers to return.
    static Task<Platform::HttpResponse> Silence();

    /// The requests so far whose address contains the text.
    std::vector<Platform::HttpRequest> RequestsTo(const QString& text) const;

    /// Runs one frame after Send. Without a handler there is no network.
    Handler handler;
    /// When set, the DER certificate that validators are shown; a refused request never reaches the handler.
    std::optional<QByteArray> certificate;
    std::deque<Exchange> traffic;

private:
    Task<Platform::HttpResponse> Transfer(Platform::HttpRequest request);
};

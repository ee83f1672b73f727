#include "platform/desktop/net/NetworkWebSockets.h"

#include "platform/core/FrameLoop.h"

#include <QWebSocket>

namespace Platform {
namespace {

constexpr double TickLength = 0.5;
constexpr int TicksPerPing = 5;

class NetworkWebSocket : public WebSocket {
public:
    NetworkWebSocket(const QString& url, const TlsTrust& tls) {
        Listen(&QWebSocket::connected, [this] { Opened(); });
        Listen(&QWebSocket::textMessageReceived, [this](const QString& text) { Received(text); });
        Listen(&QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) { Received(bytes); });
        Listen(&QWebSocket::pong, [this] { _silence = 0; });
        Listen(&QWebSocket::disconnected, [this] { Disconnected(); });
        Listen(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this] { Fail(_socket.errorString()); });

        // Qt keeps a message whole until it ends, so only its own bound keeps a long one out of memory.
        _socket.setMaxAllowedIncomingMessageSize(WebSockets::MessageLimit);
        _socket.setMaxAllowedIncomingFrameSize(WebSockets::MessageLimit);
        _scope.Run(Open(QUrl(url), tls));
        _scope.Run(WatchLine());
    }

    bool IsOpen() const override { return _state == State::Open; }

    void Send(const QString& text) override {
        if (IsOpen())
            _socket.sendTextMessage(text);
    }

    void Close() override {
        const bool wasOpen = IsOpen();
        End();
        if (wasOpen)
            _socket.close();
        else
            _socket.abort();
    }

private:
    enum class State { Connecting, Open, Ended };

    template <class Signal, class Handler>
    void Listen(Signal signal, Handler handler) {
        QObject::connect(&_socket, signal, &_listener, std::move(handler));
    }

    /// Handlers may destroy this connection, so they must not run inside a signal of its socket.
    void Announce(Action raise) { FrameLoop::Post(_scope.Guard(std::move(raise))); }

    void Opened() {
        _state = State::Open;
        _silence = 0;
        Announce([this] { OnOpen.Raise(); });
    }

    void Received(const QString& text) {
        _silence = 0;
        if (IsOpen())
            Announce([this, text] { OnMessage.Raise(text); });
    }

    void Disconnected() {
        if (_state == State::Connecting)
            Fail("The connection could not be opened");
        if (_socket.closeCode() == QWebSocketProtocol::CloseCodeTooMuchData)
            Fail(QString("A message is longer than %1 bytes").arg(WebSockets::MessageLimit));
        End();
    }

    void Fail(const QString& error) {
        if (_state != State::Ended)
            Announce([this, error] { OnError.Raise(error); });
        End();
    }

    void End() {
        if (std::exchange(_state, State::Ended) != State::Ended)
            Announce([this] { OnClose.Raise(); });
    }

    Task<> Open(QUrl url, TlsTrust tls) {
        const QSslConfiguration configuration = co_await tls.Configuration();
        if (_state != State::Connecting)
            co_return;
        _socket.setSslConfiguration(configuration);
        _socket.open(url);
    }

    // Counts ticks instead of reading a clock, so that a stall of the app is not blamed on the server. Pings are
    // answered only once the line is open, so the opening has a limit of its own.
    Task<> WatchLine() {
        double opening = 0;
        for (int tick = 1;; ++tick) {
            co_await RealDelay(TickLength);
            // A ping on a line closed meanwhile would be written to a socket that is no longer open.
            if (_state == State::Ended)
                break;
            if (_state == State::Connecting) {
                opening += TickLength;
                if (opening >= NetworkWebSockets::OpeningLimit)
                    Fail("The connection took too long to open");
                continue;
            }
            _silence += TickLength;
            if (_silence >= NetworkWebSockets::SilenceLimit)
                Fail("The server does not answer");
            else if (tick % TicksPerPing == 0)
                _socket.ping();
        }
        _socket.abort();
    }

    State _state = State::Connecting;
    double _silence = 0;
    QWebSocket _socket;
    /// Goes before the socket does, which still sends signals from its destructor.
    QObject _listener;
    Scope _scope;
};

} // namespace

std::unique_ptr<WebSocket> NetworkWebSockets::Connect(const QString& url) {
    return std::make_unique<NetworkWebSocket>(url, _tls);
}

} // namespace Platform

#pragma once

#include "platform/WebSocket.h"

#include <QStringList>

/// The server's end of one connection. Whatever passes between the two ends arrives in the next frame, in order.
class FakeLine : public std::enable_shared_from_this<FakeLine> {
public:
    explicit FakeLine(QString address) : url(std::move(address)) {}

    void Accept();
    void Deliver(const QString& text);
    /// Refuses the attempt or loses the line: the app sees an error and then a close.
    void Drop(const QString& error = "Connection lost");
    /// The app sees only a close.
    void Close();

    bool IsOpen() const { return _state == State::Open; }
    bool IsConnecting() const { return _state == State::Connecting; }
    bool IsClosed() const { return _state == State::Closed; }

    const QString url;
    /// What the app sent, and what it was sent.
    QStringList sent;
    QStringList delivered;

    std::function<void(const QString& text)> onReceived;
    /// Runs once, whichever end closed the line.
    Action onClosed;

private:
    friend class FakeWebSockets;
    class AppEnd;
    enum class State { Connecting, Open, Closed };

    void TellApp(std::function<void(AppEnd&)> news);

    State _state = State::Connecting;
    AppEnd* _app = nullptr;
};

class FakeWebSockets : public Platform::WebSockets {
public:
    ~FakeWebSockets() override;

    std::unique_ptr<Platform::WebSocket> Connect(const QString& url) override;

    /// Gets each new line a frame after the attempt began, to accept it, drop it or leave it hanging.
    /// Without a peer every attempt fails.
    std::function<void(const std::shared_ptr<FakeLine>& line)> peer;
    /// Every attempt so far.
    std::vector<std::shared_ptr<FakeLine>> lines;

private:
    Scope _scope;
};

/*
 * Joins the app's socket object to a line whose far end the test or a peer controls. State changes
 * take effect on the line at once, while news for either side is posted to the frame loop, so no
 * callback runs inside the call that caused it. Lines stay in the list after closing, which keeps
 * their recorded frames readable.
 */
#include "support/platform/FakeWebSockets.h"

#include "platform/core/FrameLoop.h"

// The app owns this end, and it shares ownership of the line. The line points back without owning,
// so the destructor clears that pointer first, and the app hears nothing more.
class FakeLine::AppEnd : public Platform::WebSocket {
public:
    explicit AppEnd(std::shared_ptr<FakeLine> line) : _line(std::move(line)) { _line->_app = this; }

    ~AppEnd() override {
        _line->_app = nullptr;
        _line->Close();
    }

    bool IsOpen() const override { return isOpen; }

    void Send(const QString& text) override {
        if (!isOpen || !_line->IsOpen())
            return;
        _line->sent << text;
        // The task holds the line and the text itself, so a frame already sent arrives even if the
        // app destroys its socket.
        FrameLoop::Post([line = _line, text] {
            // Called through a copy, because the callback may lead to its own removal.
            if (const auto receive = line->onReceived)
                receive(text);
        });
    }

    void Close() override {
        isOpen = false;
        isClosing = true;
        _line->Close();
    }

    bool isOpen = false;
    bool isClosing = false;

private:
    std::shared_ptr<FakeLine> _line;
};

void FakeLine::Accept() {
    if (_state != State::Connecting)
        return;
    _state = State::Open;
    TellApp([](AppEnd& app) {
        // The app may have called Close between the acceptance and this news; it must not see the
        // socket open again.
        if (app.isClosing)
            return;
        app.isOpen = true;
        app.OnOpen.Raise();
    });
}

void FakeLine::Deliver(const QString& text) {
    if (!IsOpen())
        return;
    delivered << text;
    TellApp([text](AppEnd& app) { app.OnMessage.Raise(text); });
}

void FakeLine::Drop(const QString& error) {
    if (_state == State::Closed)
        return;
    // Posted before Close posts its own news, so the error is raised ahead of the closing.
    TellApp([error](AppEnd& app) {
        app.isOpen = false;
        app.OnError.Raise(error);
    });
    Close();
}

void FakeLine::Close() {
    // Only the first call gets past this, so OnClose and onClosed come at most once.
    if (std::exchange(_state, State::Closed) == State::Closed)
        return;
    TellApp([](AppEnd& app) {
        app.isOpen = false;
        app.OnClose.Raise();
    });
    // Clearing the callbacks is posted too, so a callback that closes the line isn't destroyed
    // while it runs.
    FrameLoop::Post([line = shared_from_this()] {
        line->onReceived = {};
        if (const Action closed = std::exchange(line->onClosed, {}))
            closed();
    });
}

void FakeLine::TellApp(std::function<void(AppEnd&)> news) {
    FrameLoop::Post([line = shared_from_this(), news = std::move(news)] {
        // Looked up on arrival, since the app's end may have gone since the news was posted.
        if (line->_app)
            news(*line->_app);
    });
}

// The callbacks usually hold their own line.
FakeWebSockets::~FakeWebSockets() {
    for (const auto& line : lines) {
        line->onReceived = {};
        line->onClosed = {};
    }
}

std::unique_ptr<Platform::WebSocket> FakeWebSockets::Connect(const QString& url) {
    const auto line = lines.emplace_back(std::make_shared<FakeLine>(url));
    FrameLoop::Post(_scope.Guard([this, line] {
        // A line closed before its turn never reaches the peer.
        if (line->_state == FakeLine::State::Closed)
            return;
        if (peer)
            peer(line);
        else
            line->Drop("Connection refused");
    }));
    return std::make_unique<FakeLine::AppEnd>(line);
}

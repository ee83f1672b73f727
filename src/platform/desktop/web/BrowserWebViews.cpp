#include "platform/desktop/web/BrowserWebViews.h"

#include "platform/Crypto.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Json.h"
#include "platform/desktop/overlay/Overlay.h"
#include "platform/desktop/web/WebFrame.h"

#include <QLoggingCategory>

#include <unistd.h>

namespace Platform {
namespace {

constexpr auto BridgeScript = R"(window.tessaron = {
    postMessage: text => { window.dispatchEvent(new CustomEvent("tessaron-message", { detail: String(text) })); },
};)";

// Runs in a world of its own, where the page can neither learn the tag nor lie about its origin. The console is the way
// out because it needs no handshake: a message that a page posts as it leaves still arrives. Of a message that is too
// long only enough leaves the page to show that it is.
constexpr auto RelayScript = R"(window.addEventListener("tessaron-message", event => {
    const text = String(event.detail).slice(0, %2 + 1);
    console.debug("%1" + JSON.stringify({ origin: location.origin, text: text }));
});)";

QString TextOf(const QUrl& url) {
    return url.toString(QUrl::FullyEncoded);
}

class BrowserWebView : public WebView {
public:
    BrowserWebView() {
        Listen(&WebFrame::loadStarted, [this](const QUrl& url) { Announce(OnLoadStarted, TextOf(url)); });
        Listen(&WebFrame::loadSucceeded, [this](const QUrl& url) { Announce(OnLoaded, TextOf(url)); });
        Listen(&WebFrame::loadFailed, [this](const QString& reason) { Announce(OnError, reason); });
        Listen(&WebFrame::statusFailed, [this](int status) { Announce(OnHttpError, QString::number(status)); });
        Listen(&WebFrame::navigationRefused, [this](const QUrl& url) { Announce(OnHooked, TextOf(url)); });
        Listen(&WebFrame::consoleLinePrinted, [this](const QString& line) { ReadConsole(line); });
        Q_EMIT _frame->scriptsChosen(BridgeScript, QString(RelayScript).arg(_tag, QString::number(MaxMessageLength)));
        _frame->SetMargins({});
    }

    void SetMargins(QMargins margins) override { _frame->SetMargins(margins); }
    void SetVisible(bool visible) override { _frame->SetActive(visible); }
    void Reload() override { Q_EMIT _frame->reloadRequested(); }
    QString Url() const override { return TextOf(_frame->Address()); }

    void Load(const QString& url) override {
        if (const QUrl parsed(url); parsed.scheme() == "http" || parsed.scheme() == "https")
            Q_EMIT _frame->loadRequested(parsed);
        else
            Announce(OnError, QString("The address is not a web page's"));
    }

    void EvaluateScript(const QString& script, const QString& onlyInOrigin) override {
        if (onlyInOrigin.isEmpty())
            Q_EMIT _frame->scriptRequested(script);
        else if (onlyInOrigin == OriginOf(Url()))
            // The page may still change before the script gets there.
            Q_EMIT _frame->scriptRequested(
                QString("if (location.origin === %1) {\n%2\n}").arg(Json(onlyInOrigin).Dump(), script));
    }

private:
    template <class Signal, class Handler>
    void Listen(Signal signal, Handler handler) {
        QObject::connect(_frame.get(), signal, &_listener, std::move(handler));
    }

    /// Handlers may destroy this view, so they must not run inside a signal of the engine.
    void Announce(const auto& event, auto... values) {
        FrameLoop::Post(_scope.Guard([&event, values...] { event.Raise(values...); }));
    }

    void ReadConsole(const QString& line) {
        if (!line.startsWith(_tag))
            return;
        if (const auto message = Json::TryParse(line.sliced(_tag.size())))
            Announce(OnMessage, (*message)["text"].ToText(), (*message)["origin"].ToText());
    }

    const QString _tag = Crypto::NewGuid();
    std::unique_ptr<WebFrame> _frame = BuildOverlay<WebFrame>("BrowserFrame");
    QObject _listener;
    Scope _scope;
};

} // namespace

std::unique_ptr<WebView> BrowserWebViews::Create() {
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    // The engine's sandbox refuses to start for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return std::make_unique<BrowserWebView>();
}

} // namespace Platform

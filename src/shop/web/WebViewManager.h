#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/WebView.h"
#include "platform/scene/Component.h"
#include "shop/web/PageLog.h"

namespace Tessaron::WebView {

struct WebViewRequest;

/// Shows one web page at a time above the scene, and talks to it. WebViewPopUpUi.qml brings it into a scene.
class WebViewManager : public Component, public SceneSingleton<WebViewManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The margins are canvas units. Without the frame only the page can close itself, so one that fails to load is
    /// closed here, with the busy overlay and an error message.
    void OpenUrl(const QString& url, int left, int top, int right, int bottom);
    /// Shows the frame with its close and retry buttons, and the page in the upper half, clear of the keyboard.
    void OpenFramed(const QString& url);
    void CloseWebView();
    void ReloadWebView();

    /// The payment gateway has led to the game server's success page.
    Event<> purchaseResult;
    /// The gateway is leading there, or has tried to: the money is taken even if that page never loads.
    Event<> purchaseRedirect;

private:
    void Create();
    void ForwardTokens();
    void StopForwardingTokens();

    void OnLoadStarted(const QString& url);
    void OnLoaded(const QString& url);
    void OnLoadFailed();
    void OnMessage(const QString& text, const QString& origin);

    Task<> DeliverToken(bool refreshFirst);
    void SendToken(const QString& token);
    void Send(const WebViewRequest& message, const QString& onlyInOrigin = {});

    std::unique_ptr<Platform::WebView> _view;
    bool _shown = false;
    PageLog _pageLog;
};

} // namespace Tessaron::WebView

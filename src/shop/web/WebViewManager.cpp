#include "shop/web/WebViewManager.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/text/LocalizationController.h"
#include "foundation/ui/UIManager.h"
#include "platform/Device.h"
#include "platform/scene/Screen.h"
#include "server/Redaction.h"
#include "server/auth/AuthManager.h"
#include "server/legacy/ServerManager.h"
#include "server/settings/DeploymentSettings.h"
#include "shop/web/WebViewMessages.h"
#include "shop/web/WebViewPopUp.h"

#include <QUrlQuery>

namespace Tessaron::WebView {

using Server::AuthManager;
using Server::DeploymentSettings;
using Server::Redact;
using Server::ServerManager;

namespace {

constexpr int FrameSide = 5;
constexpr int FrameTop = 100;

bool IsPaymentSuccess(const QString& url) {
    return url.contains("api/user/payment_callback") && url.contains("Status=OK", Qt::CaseInsensitive);
}

QString AuthorityIn(const QString& url) {
    return QUrlQuery(QUrl(url)).queryItemValue("Authority", QUrl::FullyDecoded);
}

/// The gateway, a bank and the support chat load in the same view, and must never see the token.
bool IsOwnOrigin(const QString& origin) {
    const auto& roots = DeploymentSettings::Get().urls;
    return !origin.isEmpty() &&
           (origin == Platform::OriginOf(roots.webview) || origin == Platform::OriginOf(roots.baseUrl));
}

/// Compact JSON holds no line feeds of its own.
QString ScriptLiteral(QString json) {
    json.replace('\\', "\\\\").replace('\'', "\\'");
    json.replace(QChar::LineSeparator, "\\u2028").replace(QChar::ParagraphSeparator, "\\u2029");
    return '\'' + json + '\'';
}

} // namespace

void WebViewManager::OpenUrl(const QString& url, int left, int top, int right, int bottom) {
    if (!_view)
        Create();
    _view->SetMargins({left, top, right, bottom});
    if (!std::exchange(_shown, true))
        ForwardTokens();
    _view->SetVisible(true);
    Log::Information("WebView shown.");
    _view->Load(url);
}

void WebViewManager::OpenFramed(const QString& url) {
    UI::SceneHub::Current()->WebViewPopUp->Show();
    OpenUrl(url, FrameSide, FrameTop, FrameSide, Screen::Height() / 2);
}

void WebViewManager::CloseWebView() {
    if (!_view)
        return;
    _shown = false;
    _view->SetVisible(false);
    StopForwardingTokens();
    // A page that closes itself leaves no empty frame behind.
    if (const auto& frame = UI::SceneHub::Current()->WebViewPopUp; frame.IsShowing())
        frame->Hide();
    Log::Information("WebView closed.");
}

void WebViewManager::ReloadWebView() {
    if (_view)
        _view->Reload();
}

void WebViewManager::Create() {
    _view = Platform::WebViews::Get().Create();
    _view->OnLoadStarted.Add(this, [this](const QString& url) { OnLoadStarted(url); });
    _view->OnLoaded.Add(this, [this](const QString& url) { OnLoaded(url); });
    _view->OnMessage.Add(this, [this](const QString& text, const QString&) { OnMessage(text); });
    _view->OnHooked.Add(this, [](const QString& text) { Log::Information("JavaScript Message: " + Redact(text)); });
    _view->OnError.Add(this, [this](const QString& text) {
        Log::Error("WebView Error: " + Redact(text));
        OnLoadFailed();
    });
    _view->OnHttpError.Add(this, [this](const QString& text) {
        Log::Error("HTTP Error: " + Redact(text));
        OnLoadFailed();
    });
}

void WebViewManager::ForwardTokens() {
    const auto forward = [this](const QString& token) { SendToken(token); };
    AuthManager::Instance()->OnRefreshToken.Add(this, forward);
    ServerManager::Instance()->OnRefreshToken.Add(this, forward);
}

void WebViewManager::StopForwardingTokens() {
    AuthManager::Instance()->OnRefreshToken.Remove(this);
    ServerManager::Instance()->OnRefreshToken.Remove(this);
}

void WebViewManager::OnLoadStarted(const QString& url) {
    Log::Information("Page Load Started: " + Redact(url));
    if (IsPaymentSuccess(url))
        purchaseRedirect.Raise(AuthorityIn(url));
}

void WebViewManager::OnLoaded(const QString& url) {
    if (IsPaymentSuccess(url)) {
        purchaseResult.Raise();
        CloseWebView();
        return;
    }
    const UserInitData player{.userId = Service::Profile::ProfileService::Instance()->UserId(),
                              .platform = Platform::Device::Get().PlatformName(),
                              .language = Localization::LocalizationController::GetCurrentLanguage()};
    Send({WebViewKey::USER_INIT_DATA, ToJson(player)});
    Run(DeliverToken(false));
    Log::Information("Page Loaded: " + Redact(url));
}

void WebViewManager::OnLoadFailed() {
    // A redirect starts no load of its own.
    if (IsPaymentSuccess(_view->Url()))
        purchaseRedirect.Raise(AuthorityIn(_view->Url()));
    auto* hub = UI::UIManager::Instance();
    if (!_shown || !hub || hub->WebViewPopUp.IsShowing())
        return;
    CloseWebView();
    hub->HideBusyOverlay();
    hub->CommonError();
}

void WebViewManager::OnMessage(const QString& text) {
    Log::Information("Message from WebView: " + Redact(text));
    const QString key = Json::TryParse(text).value_or(Json())["key"].ToText();
    if (key.contains(WebViewKey::CLOSE, Qt::CaseInsensitive))
        CloseWebView();
    if (auto* hub = UI::UIManager::Instance(); hub && key.contains(WebViewKey::LOADING_COMPLETE, Qt::CaseInsensitive))
        hub->HideBusyOverlay();
    if (key.contains(WebViewKey::Unauthorized, Qt::CaseInsensitive))
        Run(DeliverToken(true));
}

Task<> WebViewManager::DeliverToken(bool refreshFirst) {
    if (!IsOwnOrigin(Platform::OriginOf(_view->Url())))
        co_return;
    try {
        if (refreshFirst)
            co_await AuthManager::Instance()->RefreshToken();
        SendToken(co_await AuthManager::Instance()->GetAccessToken());
    } catch (const std::exception& error) {
        Log::Error("No token for the page: {Error}", Redact(MessageOf(error)));
    }
}

void WebViewManager::SendToken(const QString& token) {
    if (const QString origin = Platform::OriginOf(_view->Url()); IsOwnOrigin(origin))
        Send({WebViewKey::ACCES_TOKEN, ToJson(AccessTokenModel{token})}, origin);
}

void WebViewManager::Send(const WebViewRequest& message, const QString& onlyInOrigin) {
    const QString script = DeploymentSettings::Get().pageReceiver + '(' + ScriptLiteral(ToJson(message).Dump()) + ");";
    Log::Information(Redact(script));
    _view->EvaluateScript(script, onlyInOrigin);
}

} // namespace Tessaron::WebView

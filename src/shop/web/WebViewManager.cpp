/*
 * Shows web pages inside the game and exchanges messages with them. OpenUrl creates the view once,
 * and its events then drive the rest: load events watch for the payment callback and hand the
 * player's data and token to the game's own pages, while messages from a page can close the view,
 * end the busy overlay or ask for a new token. Token refreshes are forwarded while the view is
 * shown. Outgoing data passes through Send, bound to one origin, and lines about the page are
 * rationed by _pageLog.
 */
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

#include <QRegularExpression>
#include <QUrlQuery>

namespace Tessaron::WebView {

using Server::AuthManager;
using Server::DeploymentSettings;
using Server::Redact;
using Server::ServerManager;

namespace {

constexpr int FrameSide = 5;
constexpr int FrameTop = 100;

constexpr auto CallbackPath = "api/user/payment_callback";

/// The gateway, a bank and the support chat load in the same view, and must never see the token or the player's id.
bool IsOwnOrigin(const QString& origin) {
    // An empty origin is refused first, or it would match a configured root whose own origin came
    // out empty.
    const auto& roots = DeploymentSettings::Get().urls;
    return !origin.isEmpty() &&
           (origin == Platform::OriginOf(roots.webview) || origin == Platform::OriginOf(roots.baseUrl));
}

/// Only where the game server has the gateway send its verdict, so that no other page can fake one.
bool IsPaymentSuccess(const QString& address) {
    const QUrl url(address);
    const auto& roots = DeploymentSettings::Get().urls;
    // Origin and whole path must both match. A base root with the path "/game" gets a slash and
    // expects "/game/api/user/payment_callback"; the webview root is joined as it stands, so
    // "/web/" expects "/web/api/user/payment_callback".
    const bool isCallback =
        std::ranges::any_of(QStringList{roots.baseUrl + '/', roots.webview}, [&](const QString& root) {
            return Platform::OriginOf(address) == Platform::OriginOf(root) &&
                   url.path() == QUrl(root).path() + CallbackPath;
        });
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    // Name and value are compared as whole words without regard to case: "status=ok" counts,
    // "Status=NOK" does not.
    return isCallback && std::ranges::any_of(items, [](const auto& item) {
               return item.first.compare("Status", Qt::CaseInsensitive) == 0 &&
                      item.second.compare("OK", Qt::CaseInsensitive) == 0;
           });
}

/// Bounded, on one line, and marked as the page's, so that a page cannot pass its words off as the game's.
QString PageText(const QString& text) {
    static const QRegularExpression lineBreaks(R"([\r\n\x{2028}\x{2029}]+)");
    // A run of breaks becomes one space, so two lines with a blank one between them are logged as
    // "a b".
    return Redact(text).replace(lineBreaks, " ");
}

/// Compact JSON holds no line feeds of its own.
QString ScriptLiteral(QString json) {
    // Backslashes are doubled before quotes are escaped; in the other order the backslash added
    // for a quote would be doubled too, and the quote would end the literal early.
    json.replace('\\', "\\\\").replace('\'', "\\'");
    // Older JavaScript engines treat these two characters as line ends, which would break the
    // literal.
    json.replace(QChar::LineSeparator, "\\u2028").replace(QChar::ParagraphSeparator, "\\u2029");
    return '\'' + json + '\'';
}

} // namespace

void WebViewManager::OpenUrl(const QString& url, int left, int top, int right, int bottom) {
    if (!_view)
        Create();
    _view->SetMargins({left, top, right, bottom});
    // The handlers are added only when the view goes from hidden to shown, so opening another page
    // in a visible view does not add them twice.
    if (!std::exchange(_shown, true))
        ForwardTokens();
    _view->SetVisible(true);
    // The new visit starts before the load, so the lines of that load count towards it.
    _pageLog.NewVisit();
    Log::Information("WebView shown.");
    _view->Load(url);
}

void WebViewManager::OpenFramed(const QString& url) {
    UI::SceneHub::Current()->WebViewPopUp->Show();
    // On a screen 2000 high the bottom margin is 1000 and the top one 100, which leaves 900 for
    // the page.
    OpenUrl(url, FrameSide, FrameTop, FrameSide, Screen::Height() / 2);
}

void WebViewManager::CloseWebView() {
    if (!_view)
        return;
    // The view is hidden but kept, so the next OpenUrl reuses it with its handlers. Clearing the
    // flag lets that call add the token handlers again.
    _shown = false;
    _view->SetVisible(false);
    StopForwardingTokens();
    // A page that closes itself leaves no empty frame behind.
    if (const auto& frame = UI::SceneHub::Current()->WebViewPopUp; frame.IsShowing())
        frame->Hide();
    _pageLog.ReportLeftOut();
    Log::Information("WebView closed.");
}

void WebViewManager::ReloadWebView() {
    if (_view)
        _view->Reload();
}

void WebViewManager::Create() {
    _view = Platform::WebViews::Get().Create();
    // Handlers are attached once, because OpenUrl comes here only while there is no view.
    _view->OnLoadStarted.Add(this, [this](const QString& url) { OnLoadStarted(url); });
    _view->OnLoaded.Add(this, [this](const QString& url) { OnLoaded(url); });
    _view->OnMessage.Add(this, [this](const QString& text, const QString& origin) { OnMessage(text, origin); });
    _view->OnHooked.Add(this, [this](const QString& url) {
        if (_pageLog.MayWrite())
            Log::Page::Information("The page asks to open {Url}", PageText(url));
    });
    _view->OnError.Add(this, [this](const QString& text) {
        // The quota limits the log alone; the failure is handled even when its line is refused.
        if (_pageLog.MayWrite())
            Log::Page::Error("WebView Error: {Error}", PageText(text));
        OnLoadFailed();
    });
    _view->OnHttpError.Add(this, [this](const QString& text) {
        if (_pageLog.MayWrite())
            Log::Page::Error("HTTP Error: {Error}", PageText(text));
        OnLoadFailed();
    });
}

void WebViewManager::ForwardTokens() {
    const auto forward = [this](const QString& token) { SendToken(token); };
    // Both managers can renew the token, and either renewal reaches the page through SendToken,
    // which checks the origin at that moment.
    AuthManager::Instance()->OnRefreshToken.Add(this, forward);
    ServerManager::Instance()->OnRefreshToken.Add(this, forward);
}

void WebViewManager::StopForwardingTokens() {
    AuthManager::Instance()->OnRefreshToken.Remove(this);
    ServerManager::Instance()->OnRefreshToken.Remove(this);
}

void WebViewManager::OnLoadStarted(const QString& url) {
    // The load is counted first, so the line below is the first of the new load's share.
    _pageLog.NewLoad();
    if (_pageLog.MayWrite())
        Log::Page::Information("Page Load Started: {Url}", Redact(url));
    // The redirect is announced when the callback starts to load or fails to; purchaseResult waits
    // until it has loaded.
    if (IsPaymentSuccess(url))
        purchaseRedirect.Raise();
}

void WebViewManager::OnLoaded(const QString& url) {
    // Returning here means the callback page gets neither the player's data nor a token, and the
    // view closes behind it.
    if (IsPaymentSuccess(url)) {
        purchaseResult.Raise();
        CloseWebView();
        return;
    }
    if (const QString origin = Platform::OriginOf(url); IsOwnOrigin(origin)) {
        const UserInitData player{.userId = Service::Profile::ProfileService::Instance()->UserId(),
                                  .platform = Platform::Device::Get().PlatformName(),
                                  .language = Localization::LocalizationController::GetCurrentLanguage()};
        Send({WebViewKey::USER_INIT_DATA, ToJson(player)}, origin);
    }
    // Called for any other page, since DeliverToken checks the origin itself and ends at once for
    // a foreign one.
    Run(DeliverToken(false));
    if (_pageLog.MayWrite())
        Log::Page::Information("Page Loaded: {Url}", Redact(url));
}

void WebViewManager::OnLoadFailed() {
    // A redirect starts no load of its own.
    if (IsPaymentSuccess(_view->Url()))
        purchaseRedirect.Raise();
    auto* hub = UI::UIManager::Instance();
    // The error is shown only for a visible view outside the frame. A late failure after closing,
    // or one inside the frame, stops here.
    if (!_shown || !hub || hub->WebViewPopUp.IsShowing())
        return;
    CloseWebView();
    hub->HideBusyOverlay();
    hub->CommonError();
}

void WebViewManager::OnMessage(const QString& text, const QString& origin) {
    // Refused before it is read or logged: a message of many megabytes took hundreds more to handle.
    if (text.size() > Platform::WebView::MaxMessageLength) {
        if (_pageLog.MayWrite())
            Log::Page::Warning("The page at {Origin} sent more than {Limit} characters at once, which were refused",
                               PageText(origin), Platform::WebView::MaxMessageLength);
        return;
    }
    if (_pageLog.MayWrite())
        Log::Page::Information("The page at {Origin} says: {Message}", PageText(origin), PageText(text));
    // Text that is not JSON falls back to an empty value instead of throwing.
    const QString key = Json::TryParse(text).value_or(Json())["key"].ToText();
    // The key only has to contain the word, in any case, and the checks do not exclude one
    // another, so one message can trigger several of them.
    if (key.contains(WebViewKey::CLOSE, Qt::CaseInsensitive))
        CloseWebView();
    if (auto* hub = UI::UIManager::Instance(); hub && key.contains(WebViewKey::LOADING_COMPLETE, Qt::CaseInsensitive))
        hub->HideBusyOverlay();
    // The page reports its token as refused, so a new one is fetched before sending.
    if (key.contains(WebViewKey::Unauthorized, Qt::CaseInsensitive))
        Run(DeliverToken(true));
}

Task<> WebViewManager::DeliverToken(bool refreshFirst) {
    // Checked before the refresh, so a foreign page cannot set one off with a message.
    if (!IsOwnOrigin(Platform::OriginOf(_view->Url())))
        co_return;
    try {
        if (refreshFirst)
            co_await AuthManager::Instance()->RefreshToken();
        // The page may have changed during the awaits, so SendToken reads the address again and
        // drops the token if the origin is no longer the game's.
        SendToken(co_await AuthManager::Instance()->GetAccessToken());
    } catch (const std::exception& error) {
        if (_pageLog.MayWrite())
            Log::Page::Error("No token for the page: {Error}", Redact(MessageOf(error)));
    }
}

void WebViewManager::SendToken(const QString& token) {
    if (const QString origin = Platform::OriginOf(_view->Url()); IsOwnOrigin(origin))
        Send({WebViewKey::ACCES_TOKEN, ToJson(AccessTokenModel{token})}, origin);
}

void WebViewManager::Send(const WebViewRequest& message, const QString& onlyInOrigin) {
    const QString json = ToJson(message).Dump();
    // Only the logged copy is redacted; the script below carries the full message.
    if (_pageLog.MayWrite())
        Log::Page::Information("To the page: {Message}", Redact(json));
    const QString script = DeploymentSettings::Get().pageReceiver + '(' + ScriptLiteral(json) + ");";
    // The origin goes along with the script, so that it is bound to the page it was written for
    // and not to one that has replaced it since.
    _view->EvaluateScript(script, onlyInOrigin);
}

} // namespace Tessaron::WebView

#pragma once

#include "platform/core/Event.h"
#include "platform/core/Service.h"

#include <QMargins>

namespace Platform {

/// Scheme, host and port as a browser writes them, such as "https://example.com:8443"; empty without a host.
QString OriginOf(const QString& url);

/// A web page above the scene, hidden at first. It has a transparent background and may be zoomed.
/// Pages talk to the app by calling `window.tessaron.postMessage(text)`.
class WebView {
public:
    /// The longest message that a page may post. A longer one may arrive cut to one character more than this, so that
    /// the app can tell that it is too long without all of it being copied.
    static constexpr qsizetype MaxMessageLength = 32 * 1024;

    virtual ~WebView() = default;

    /// From the edges of the canvas, in canvas units.
    virtual void SetMargins(QMargins margins) = 0;
    virtual void SetVisible(bool visible) = 0;

    /// Loads an HTTP or HTTPS address at 100 percent zoom.
    virtual void Load(const QString& url) = 0;
    virtual void Reload() = 0;
    /// The address of the current page, after any redirect.
    virtual QString Url() const = 0;

    /// Runs the script in the page. A page can navigate away at any moment, so a script that holds a secret names the
    /// origin that it is meant for and is dropped anywhere else.
    virtual void EvaluateScript(const QString& script, const QString& onlyInOrigin = {}) = 0;

    /// At the address of a load, and again at each address that it is redirected to.
    Event<const QString& /*url*/> OnLoadStarted;
    Event<const QString& /*url*/> OnLoaded;
    Event<const QString& /*text*/, const QString& /*origin*/> OnMessage;
    /// The page could not be fetched.
    Event<const QString& /*text*/> OnError;
    /// The page came with a status of 400 or more.
    Event<const QString& /*text*/> OnHttpError;
    /// The page tried to open an address that is no web page; the view stays where it is.
    Event<const QString& /*url*/> OnHooked;
};

class WebViews : public Service<WebViews> {
public:
    virtual std::unique_ptr<WebView> Create() = 0;
};

} // namespace Platform

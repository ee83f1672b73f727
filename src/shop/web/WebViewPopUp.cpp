#include "shop/web/WebViewPopUp.h"

#include "shop/web/WebViewManager.h"

namespace Tessaron::UI {

using WebView::WebViewManager;

void WebViewPopUp::OnCreated() {
    PageManager::OnCreated();
    Bind(mRetryBtn, [] { WebViewManager::Instance()->ReloadWebView(); });
    Bind(mCloseBtn, [this] {
        WebViewManager::Instance()->CloseWebView();
        Hide();
    });
}

void WebViewPopUp::Show() {
    // A page without its frame could not be closed.
    FinishHiding();
    PageManager::Show();
    mRetryBtn->SetInteractable(true);
    mCloseBtn->SetInteractable(true);
}

} // namespace Tessaron::UI

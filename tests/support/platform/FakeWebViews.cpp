/*
 * Stands in for the browser: a view lists itself with its factory while it lives, records loads
 * and scripts, and raises load events.
 */
#include "support/platform/FakeWebViews.h"

#include "platform/core/FrameLoop.h"

FakeWebView::FakeWebView(FakeWebViews& views) : _views(views) {
    _views.views.push_back(this);
}

FakeWebView::~FakeWebView() {
    std::erase(_views.views, this);
}

void FakeWebView::Load(const QString& address) {
    url = address;
    loads << address;
    // Posted, so Load returns before the app hears of it.
    FrameLoop::Post(_scope.Guard([this, address] { OnLoadStarted.Raise(address); }));
}

void FakeWebView::EvaluateScript(const QString& script, const QString& onlyInOrigin) {
    if (onlyInOrigin.isEmpty() || onlyInOrigin == Platform::OriginOf(url))
        scripts << script;
}

void FakeWebView::Navigate(const QString& address) {
    url = address;
    OnLoadStarted.Raise(address);
    FinishLoad();
}

#pragma once

#include "platform/WebView.h"

#include <QStringList>

class FakeWebViews;

/// A web view that fetches nothing: the test plays the page.
class FakeWebView : public Platform::WebView {
public:
    explicit FakeWebView(FakeWebViews& views);
    ~FakeWebView() override;

    void SetMargins(QMargins value) override { margins = value; }
    void SetVisible(bool value) override { visible = value; }
    void Load(const QString& address) override;
    void Reload() override { Load(url); }
    QString Url() const override { return url; }
    void EvaluateScript(const QString& script, const QString& onlyInOrigin) override;

    /// Ends the load that the app began.
    void FinishLoad() { OnLoaded.Raise(QString(url)); }
    /// The page goes to another address by itself and finishes loading there.
    void Navigate(const QString& address);
    void PostMessage(const QString& text) { OnMessage.Raise(text, Platform::OriginOf(url)); }

    QString url;
    QMargins margins;
    bool visible = false;
    /// The addresses that the app loaded or reloaded.
    QStringList loads;
    /// The scripts that reached a page.
    QStringList scripts;

private:
    FakeWebViews& _views;
    Scope _scope;
};

class FakeWebViews : public Platform::WebViews {
public:
    std::unique_ptr<Platform::WebView> Create() override { return std::make_unique<FakeWebView>(*this); }

    /// The newest view, or null when none exists.
    FakeWebView* Current() const { return views.empty() ? nullptr : views.back(); }

    std::vector<FakeWebView*> views;
};

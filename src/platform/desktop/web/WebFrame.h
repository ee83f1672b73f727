#pragma once

#include "platform/scene/Node.h"

#include <QMargins>
#include <QUrl>

/// The meeting point of C++ and the browser engine, which only QML can reach. The canvas is scaled, and a scaled page
/// would blur; so this undoes the scale and lies on whole pixels.
class WebFrame : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    using Node::Node;

    /// The current page's address.
    SCENE_STATE(QUrl, address, Address, {})

    void SetMargins(QMargins margins);
    void OnResolutionChanged() override;

Q_SIGNALS:
    // To the engine.
    void scriptsChosen(const QString& inPage, const QString& besidePage);
    void loadRequested(const QUrl& url);
    void reloadRequested();
    void scriptRequested(const QString& script);

    // From the engine.
    void loadStarted(const QUrl& url);
    void loadSucceeded(const QUrl& url);
    void loadFailed(const QString& reason);
    void statusFailed(int status);
    void navigationRefused(const QUrl& url);
    void consoleLinePrinted(const QString& line);

private:
    QMargins _margins;
};

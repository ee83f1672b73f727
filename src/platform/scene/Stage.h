#pragma once

#include "platform/core/Service.h"

#include <memory>

class Input;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

/// The phone-shaped window, the canvas scaled into it, and the QML engine.
class Stage : public Service<Stage> {
public:
    /// Call before the QGuiApplication is made.
    static void PrepareProcess();

    Stage();
    ~Stage() override;

    QQuickWindow& Window() { return *_window; }
    QQmlEngine& Engine() { return *_engine; }
    /// The parent of the active scene, in canvas units.
    QQuickItem& Canvas() { return *_canvas; }
    /// Covers the canvas above every scene, for what the system itself shows: toasts, web pages, advertisements.
    QQuickItem& Overlay() { return *_overlay; }

private:
    void FitCanvas();

    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<Input> _input;
    QQuickItem* _canvas;
    QQuickItem* _overlay;
};

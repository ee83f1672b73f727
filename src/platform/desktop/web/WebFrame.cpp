/*
 * Fits the frame into its overlay, less the margins, and does so again whenever the margins or the
 * resolution change.
 */
#include "platform/desktop/web/WebFrame.h"

void WebFrame::SetMargins(QMargins margins) {
    _margins = margins;
    OnResolutionChanged();
}

void WebFrame::OnResolutionChanged() {
    const QQuickItem* overlay = parentItem();
    const QRect inWindow = overlay->mapRectToScene(overlay->boundingRect().marginsRemoved(_margins)).toRect();
    setTransformOrigin(TopLeft);
    // On a canvas drawn at twice its size, one scene pixel is 0.5 overlay units wide, and a scale
    // of 0.5 cancels the doubling.
    setScale(overlay->mapRectFromScene({0, 0, 1, 1}).width());
    setPosition(overlay->mapFromScene(inWindow.topLeft()));
    setSize(inWindow.size());
}

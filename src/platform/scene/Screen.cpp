/*
 * Converts between window points and world positions through the stage's canvas; without a stage,
 * the window is taken as a 1080 by 1920 canvas.
 */
#include "platform/scene/Screen.h"

#include "platform/scene/Stage.h"

#include <QQuickItem>
#include <QQuickWindow>

int Screen::Height() {
    return Stage::Find() ? qRound(Stage::Get().Canvas().height()) : MinHeight;
}

double Screen::PixelsPerUnit() {
    Stage* stage = Stage::Find();
    return stage ? stage->Canvas().scale() * stage->Window().effectiveDevicePixelRatio() : 1;
}

QVector3D Screen::ToWorld(QPointF inWindow) {
    const QPointF point = Stage::Find() ? Stage::Get().Canvas().mapFromScene(inWindow) : inWindow;
    // On a canvas 1920 high, the point (540, 0) becomes (0, 960).
    return QVector3D(QPointF(point.x() - Width / 2.0, Height() / 2.0 - point.y()));
}

QPointF Screen::FromWorld(QVector3D position) {
    const QPointF point(position.x() + Width / 2.0, Height() / 2.0 - position.y());
    return Stage::Find() ? Stage::Get().Canvas().mapToScene(point) : point;
}

#pragma once

#include <QPointF>
#include <QVector3D>

/// The canvas: 1080 units wide and, on the shortest phone, 1920 high.
namespace Screen {

constexpr int Width = 1080;
constexpr int MinHeight = 1920;

int Height();
/// Device pixels per canvas unit.
double PixelsPerUnit();

/// Between window coordinates and world positions, which are measured from the middle of the canvas with y up.
QVector3D ToWorld(QPointF inWindow);
QPointF FromWorld(QVector3D position);

} // namespace Screen

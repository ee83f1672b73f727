#pragma once

#include "platform/scene/Node.h"

#include <QColor>
#include <QPointer>
#include <QQuaternion>

#include <functional>

class Graphic;
class Image;

/// One value of a node that can be animated. `get` and `set` may be called only while the node exists.
template <class T>
struct Channel {
    QPointer<Node> node;
    std::function<T()> get;
    std::function<void(T)> set;
};

namespace Channels {

/// The value behind a getter and a setter of the node.
template <class Widget, class Base, class T, class Setter>
Channel<T> Of(Widget* node, T (Base::*get)() const, Setter set) {
    return {node, std::bind_front(get, node), std::bind_front(set, node)};
}

Channel<QVector3D> Position(Node* node, bool worldSpace);
Channel<QVector3D> Euler(Node* node, bool worldSpace);
Channel<QQuaternion> Rotation(Node* node, bool worldSpace);
Channel<QVector3D> Scale(Node* node);
Channel<double> GroupAlpha(Node* node);
Channel<double> Alpha(Graphic* graphic);
Channel<QColor> Color(Graphic* graphic);
Channel<double> Fill(Image* image);

} // namespace Channels

/// The value that lies at `progress` between two others: exactly `to` at 1, and beyond it above 1.
double Blend(double from, double to, double progress);
QVector3D Blend(QVector3D from, QVector3D to, double progress);
QColor Blend(QColor from, QColor to, double progress);
QQuaternion Blend(QQuaternion from, QQuaternion to, double progress);

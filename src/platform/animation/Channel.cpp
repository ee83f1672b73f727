/*
 * Pairs the getters and setters of nodes, graphics and images into channels, and supplies a Blend
 * for each type of value that they carry. An animation takes its start from `get`, blends it with
 * the goal at the eased progress and writes the result with `set`. Neither function keeps the node
 * alive.
 */
#include "platform/animation/Channel.h"

#include "platform/widgets/Image.h"

#include <cmath>

Channel<QVector3D> Channels::Position(Node* node, bool worldSpace) {
    return worldSpace ? Of(node, &Node::WorldPosition, &Node::SetWorldPosition)
                      : Of(node, &Node::LocalPosition, &Node::SetLocalPosition);
}

Channel<QVector3D> Channels::Euler(Node* node, bool worldSpace) {
    return worldSpace ? Of(node, &Node::WorldEuler, &Node::SetWorldEuler)
                      : Of(node, &Node::LocalEuler, &Node::SetLocalEuler);
}

Channel<QQuaternion> Channels::Rotation(Node* node, bool worldSpace) {
    const Channel<QVector3D> euler = Euler(node, worldSpace);
    // Converts at each call, so the angles read back may be another triple for the same rotation.
    return {node, [euler] { return QQuaternion::fromEulerAngles(euler.get()); },
            [euler](QQuaternion rotation) { euler.set(rotation.toEulerAngles()); }};
}

Channel<QVector3D> Channels::Scale(Node* node) {
    // SetLocalScale is overloaded, so its bare name would not tell which setter to bind.
    return Of(node, &Node::LocalScale, qOverload<QVector3D>(&Node::SetLocalScale));
}

Channel<double> Channels::GroupAlpha(Node* node) {
    return Of(node, &Node::GroupAlpha, &Node::SetGroupAlpha);
}

Channel<double> Channels::Alpha(Graphic* graphic) {
    return Of(graphic, &Graphic::Alpha, &Graphic::SetAlpha);
}

Channel<QColor> Channels::Color(Graphic* graphic) {
    return Of(graphic, &Graphic::Color, &Graphic::SetColor);
}

Channel<double> Channels::Fill(Image* image) {
    return Of(image, &Image::FillAmount, &Image::SetFillAmount);
}

double Blend(double from, double to, double progress) {
    // Goes on past `to` for eases that overshoot: from 10 to 20 at 1.1 gives 21.
    return std::lerp(from, to, progress);
}

QVector3D Blend(QVector3D from, QVector3D to, double progress) {
    const auto axis = [&](int index) { return static_cast<float>(Blend(from[index], to[index], progress)); };
    return {axis(0), axis(1), axis(2)};
}

QColor Blend(QColor from, QColor to, double progress) {
    const auto part = [&](float (QColor::*get)() const) {
        // An overshoot could leave the range of a colour part: from 0.5 to 1 at 1.1 gives 1.05,
        // which is cut to 1.
        return static_cast<float>(std::clamp(Blend((from.*get)(), (to.*get)(), progress), 0.0, 1.0));
    };
    return QColor::fromRgbF(part(&QColor::redF), part(&QColor::greenF), part(&QColor::blueF), part(&QColor::alphaF));
}

QQuaternion Blend(QQuaternion from, QQuaternion to, double progress) {
    // Takes the shorter way round and keeps the result at unit length.
    return QQuaternion::nlerp(from, to, static_cast<float>(progress));
}

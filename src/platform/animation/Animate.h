#pragma once

#include "platform/animation/Animation.h"

#include <QColor>
#include <QVector3D>

class Graphic;
class Image;
class Node;

/// How hard and how long something shakes.
struct ShakeData {
    double duration = 0.45;
    /// The widest swing, in canvas units.
    double strength = 22;
    int swings = 9;
};

/// Eased animations from a node's present value to a new one, over a duration in seconds. See Animation.
namespace Animate {

/// A plain number.
Animation Value(Scope* owner, double from, double to, double duration, std::function<void(double)> set);

/// The local position, or one axis of it.
Animation Move(Node* node, QVector3D to, double duration);
Animation MoveX(Node* node, double to, double duration);
Animation MoveY(Node* node, double to, double duration);
Animation MoveWorld(Node* node, QVector3D to, double duration);
/// Moves the local position in so many hops of that height.
Animation Jump(Node* node, QVector3D to, double height, int hops, double duration);

Animation Scale(Node* node, QVector3D to, double duration);
Animation Scale(Node* node, double to, double duration);

/// The local Euler angles, in degrees.
Animation Rotate(Node* node, QVector3D to, double duration);
Animation RotateBy(Node* node, QVector3D angles, double duration);

/// The alpha of one picture or text.
Animation Fade(Graphic* graphic, double to, double duration);
/// The alpha of a node with everything in it.
Animation FadeGroup(Node* node, double to, double duration);
Animation Color(Graphic* graphic, QColor to, double duration);
Animation Fill(Image* image, double to, double duration);

/// Swells by that share of its size and wobbles back to where it began, even when several overlap.
Animation PunchScale(Node* node, double strength, double duration);
/// Shakes a node, such as the camera, and leaves it where it began, even when several overlap.
Animation Shake(Node* node, const ShakeData& data = {});

/// An empty sequence that ends with its owner.
Sequence NewSequence(Scope* owner);

} // namespace Animate

/*
 * Moves a value toward a target at a steady speed, so the duration follows from the distance. The
 * public methods wrap a node's property in a channel and hand it to StartTowards, which builds the
 * step and the finish as closures. Tween::Towards then repeats the step once a frame until the
 * target is reached or the node is gone.
 */
#include "foundation/animation/Tween.h"

#include "platform/animation/Channel.h"
#include "platform/core/FrameLoop.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Slider.h"

#include <QtMath>

namespace {

// Equals an angle of about 0.16 degrees; closer rotations count as equal. This also keeps acos
// from a dot that rounding has pushed above 1, which would give NaN.
constexpr double SameRotationDot = 0.999999;

double Distance(double from, double to) {
    return std::abs(to - from);
}

double Distance(QVector3D from, QVector3D to) {
    return from.distanceToPoint(to);
}

/// In degrees, along the shortest arc.
double Distance(QQuaternion from, QQuaternion to) {
    // A quaternion and its negation are the same rotation, so the sign is dropped. Acos yields
    // half the angle: a dot of 0.7071 gives 45 degrees, doubled to 90.
    const double dot = std::abs(QQuaternion::dotProduct(from, to));
    return dot > SameRotationDot ? 0 : qRadiansToDegrees(2 * std::acos(dot));
}

template <class T>
T Approach(T from, T to, double share) {
    if constexpr (std::is_same_v<T, QQuaternion>)
        return QQuaternion::slerp(from, to, static_cast<float>(share));
    else
        return Blend(from, to, share);
}

template <class T>
Routine StartTowards(Channel<T> channel, T target, double speed, bool scaledTime, Action endAction) {
    // Remembered rather than read back: a node's coordinates do not survive the round trip bit for bit.
    const auto arrived = std::make_shared<bool>(false);
    const auto update = [=] {
        if (!channel.node)
            return;
        const T current = channel.get();
        const double distance = Distance(current, target);
        // A negative speed counts as 0. With a gap of 10, a speed of 5 and a delta of 0.1, the
        // step is 0.5 and the share 0.05.
        const double step = std::max(speed, 0.0) * Time::Delta(Time::KindOf(scaledTime));
        *arrived = distance <= step;
        // The share is of the remaining gap, measured anew each frame, which keeps the speed even.
        // A gap of 0 has already counted as arrived, so it is not divided by.
        channel.set(*arrived ? target : Approach(current, target, step / distance));
    };
    // If the node has gone, the end action is dropped as well.
    const auto end = [=, endAction = std::move(endAction)] {
        if (!channel.node)
            return;
        channel.set(target);
        if (endAction)
            endAction();
    };
    return Tween::Towards(
        scaledTime, [=] { return *arrived || !channel.node; }, update, end);
}

} // namespace

Routine Tween::Towards(bool /*scaledTime*/, std::function<bool()> endCondition, Action update, Action end) {
    return Instance()->Run(TowardsRoutine(std::move(endCondition), std::move(update), std::move(end)));
}

Task<> Tween::TowardsRoutine(std::function<bool()> endCondition, Action update, Action end) {
    // The update must run before the condition is asked, because it is what sets the arrival flag.
    // A frame also passes between the last update and the end.
    do {
        update();
        co_await EndOfFrame();
    } while (!endCondition());
    if (end)
        end();
}

Routine Tween::MoveTowards(Node* node, QVector3D target, double speed, bool worldSpace, bool scaledTime,
                           Action endAction) {
    return StartTowards(Channels::Position(node, worldSpace), target, speed, scaledTime, std::move(endAction));
}

Routine Tween::RotateTowards(Node* node, QQuaternion target, double speed, bool worldSpace, bool scaledTime,
                             Action endAction) {
    return StartTowards(Channels::Rotation(node, worldSpace), target, speed, scaledTime, std::move(endAction));
}

Routine Tween::RotateTowards(Node* node, QVector3D target, double speed, bool worldSpace, bool scaledTime,
                             Action endAction) {
    // The three angles are treated as a point, so changes of 3 and 4 degrees on two axes make a
    // distance of 5.
    return StartTowards(Channels::Euler(node, worldSpace), target, speed, scaledTime, std::move(endAction));
}

Routine Tween::ScaleTowards(Node* node, QVector3D target, double speed, bool scaledTime, Action endAction) {
    return StartTowards(Channels::Scale(node), target, speed, scaledTime, std::move(endAction));
}

Routine Tween::ImageFillAmountTowards(Image* image, double target, double speed, bool scaledTime, Action endAction) {
    return StartTowards(Channels::Fill(image), target, speed, scaledTime, std::move(endAction));
}

Routine Tween::SliderValueTowards(Slider* slider, double target, double speed, bool scaledTime, Action endAction) {
    const auto value = Channels::Of(slider, &Slider::Value, &Slider::SetValue);
    return StartTowards(value, target, speed, scaledTime, std::move(endAction));
}

Routine Tween::FOVTowards(Camera* camera, double target, double speed, bool scaledTime, Action endAction) {
    const auto fieldOfView = Channels::Of(camera, &Camera::FieldOfView, &Camera::SetFieldOfView);
    return StartTowards(fieldOfView, target, speed, scaledTime, std::move(endAction));
}

/*
 * Turns a request for an animation into a playing track and hands back its handle. Along reads the
 * channel's start value when the track begins, not at the call, and To blends from there to a
 * target; Wobble adds offsets to whatever the value is at that moment. These and Value go through
 * Launch, which ties the track to its node or scope before starting it. Play begins on the next
 * frame, so the caller can still change the ease, delay or loops.
 */
#include "platform/animation/Animate.h"

#include "platform/animation/Channel.h"
#include "platform/animation/Track.h"
#include "platform/widgets/Image.h"

#include <numbers>

namespace {

constexpr double FullTurn = 2 * std::numbers::pi;
// A whole number of half periods, so the sine itself ends at zero: out, in, and out again.
constexpr double PunchSwings = 1.5;
// An uneven ratio keeps a shake from tracing a line.
constexpr double ShakeAxisRatio = 1.37;

/// `keeper` is the scope or the node that the animation ends with.
Animation Launch(auto* keeper, double duration, ValueTrack::Begin begin) {
    // The type of `keeper` picks the overload of EndWith. Only a node counts as a target, so an
    // endless animation tied to a scope does not rest while hidden.
    const auto track = std::make_shared<ValueTrack>(duration, std::move(begin));
    track->EndWith(keeper);
    track->Start();
    return Animation(track);
}

/// Sets the channel to `path(start value, progress)`.
template <class T>
Animation Along(Channel<T> channel, double duration, auto path) {
    // The outer lambda runs once, at the first step, and keeps the start value. Later loops reuse
    // it, so a restart jumps back to that value.
    return Launch(channel.node.data(), duration,
                  [=] { return [=, start = channel.get()](double progress) { channel.set(path(start, progress)); }; });
}

template <class T>
Animation To(Channel<T> channel, T to, double duration) {
    return Along(channel, duration, [to](T start, double progress) { return Blend(start, to, progress); });
}

/// Lays a fading `swing(progress)` over whatever else happens to the channel.
Animation Wobble(const Channel<QVector3D>& channel, double duration, auto swing) {
    // `applied` is the offset now contained in the channel; each step swaps it for the new one and
    // leaves other changes alone. From 10, offsets of 4, 3 and 0 give 14, 13 and 10 again. The
    // factor `1 - progress` makes the last offset zero.
    const auto begin = [=] {
        return [=, applied = QVector3D()](double progress) mutable {
            const QVector3D offset = swing(progress) * static_cast<float>(1 - progress);
            channel.set(channel.get() + offset - std::exchange(applied, offset));
        };
    };
    // The default ease would crowd the swings into the beginning.
    return Launch(channel.node.data(), duration, begin).SetEase(Ease::Linear);
}

Channel<double> LocalAxis(Node* node, int axis) {
    return {node, [=] { return node->LocalPosition()[axis]; },
            [=](double value) {
                // Read afresh at each write, so that MoveX and MoveY can run together without
                // undoing each other.
                QVector3D position = node->LocalPosition();
                position[axis] = static_cast<float>(value);
                node->SetLocalPosition(position);
            }};
}

QVector3D Uniform(double value) {
    return QVector3D(1, 1, 1) * static_cast<float>(value);
}

} // namespace

Animation Animate::Value(Scope* owner, double from, double to, double duration, std::function<void(double)> set) {
    const ValueTrack::Step step = [=, set = std::move(set)](double progress) { set(Blend(from, to, progress)); };
    // The start value is given, so there is nothing to read when the track begins.
    return Launch(owner, duration, [step] { return step; });
}

Animation Animate::Move(Node* node, QVector3D to, double duration) {
    return To(Channels::Position(node, false), to, duration);
}

Animation Animate::MoveX(Node* node, double to, double duration) {
    return To(LocalAxis(node, 0), to, duration);
}

Animation Animate::MoveY(Node* node, double to, double duration) {
    return To(LocalAxis(node, 1), to, duration);
}

Animation Animate::MoveWorld(Node* node, QVector3D to, double duration) {
    return To(Channels::Position(node, true), to, duration);
}

Animation Animate::Jump(Node* node, QVector3D to, double height, int hops, double duration) {
    const auto path = [=](QVector3D start, double progress) {
        // The fraction of the current hop, from 0 up to 1. The lift is a parabola that reaches
        // `height` halfway: with 2 hops, progress 0.25 gives 0.5 and 4 * height * 0.25. At
        // progress 1 the fraction is 0, so the node lands exactly on `to`.
        const double hop = progress * hops - std::floor(progress * hops);
        return Blend(start, to, progress) + QVector3D(QPointF(0, 4 * height * hop * (1 - hop)));
    };
    return Along(Channels::Position(node, false), duration, path).SetEase(Ease::Linear);
}

Animation Animate::Scale(Node* node, QVector3D to, double duration) {
    return To(Channels::Scale(node), to, duration);
}

Animation Animate::Scale(Node* node, double to, double duration) {
    return Scale(node, Uniform(to), duration);
}

Animation Animate::Rotate(Node* node, QVector3D to, double duration) {
    // Each angle is blended on its own, so going from 10 to 350 turns through 340 degrees, not
    // back by 20.
    return To(Channels::Euler(node, false), to, duration);
}

Animation Animate::RotateBy(Node* node, QVector3D angles, double duration) {
    // The goal is relative to the angle found when the track begins: 30 turned by 90 ends at 120.
    return Along(Channels::Euler(node, false), duration,
                 [angles](QVector3D start, double progress) { return Blend(start, start + angles, progress); });
}

Animation Animate::Fade(Graphic* graphic, double to, double duration) {
    return To(Channels::Alpha(graphic), to, duration);
}

Animation Animate::FadeGroup(Node* node, double to, double duration) {
    return To(Channels::GroupAlpha(node), to, duration);
}

Animation Animate::Color(Graphic* graphic, QColor to, double duration) {
    return To(Channels::Color(graphic), to, duration);
}

Animation Animate::Fill(Image* image, double to, double duration) {
    return To(Channels::Fill(image), to, duration);
}

Animation Animate::PunchScale(Node* node, double strength, double duration) {
    return Wobble(Channels::Scale(node), duration, [strength](double progress) {
        // Added equally to each axis. At progress 1/6 the sine is 1 and the fade 5/6, so a
        // strength of 0.3 adds 0.25.
        return Uniform(strength * std::sin(FullTurn * PunchSwings * progress));
    });
}

Animation Animate::Shake(Node* node, const ShakeData& data) {
    return Wobble(Channels::Position(node, false), data.duration, [data](double progress) {
        // With 9 swings, x makes 9 periods and y about 6.6. The sine of y need not end at zero;
        // the fade in Wobble brings it back.
        const double angle = FullTurn * data.swings * progress;
        return QVector3D(QPointF(std::sin(angle), std::sin(angle / ShakeAxisRatio)) * data.strength);
    });
}

Sequence Animate::NewSequence(Scope* owner) {
    // Starts while still empty, so fill it before the next frame: with no length, delay or pause
    // it would end right there.
    const auto track = std::make_shared<SequenceTrack>();
    track->EndWith(owner);
    track->Start();
    return Sequence(track);
}

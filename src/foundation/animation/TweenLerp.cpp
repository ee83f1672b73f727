/*
 * Runs the tweens that last a given time, blending from a start value to a target in step with
 * elapsed time. Tweens of an element choose a channel, which reads and writes one of its values,
 * and pass it to StartLerp; that captures the start and hands RunLerp the frame loop. Alpha tweens
 * first become color tweens. LerpTo and FloatLerp have no element and use the same loop without an
 * existence check.
 */
#include "foundation/animation/Tween.h"

#include "platform/animation/Channel.h"
#include "platform/core/FrameLoop.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

// Sums of frame lengths fall a hair short of the duration that they add up to.
constexpr double Tolerance = 1e-9;

/// Ends early, and without its end step, once `exists` fails.
Task<> RunLerp(double duration, bool scaledTime, std::function<bool()> exists, Tween::ValueAction update, Action end) {
    double timer = 0;
    double progress = 0;
    // Checked before each step, since the element may have gone while the routine waited for the
    // frame to end.
    while (progress < 1 && exists()) {
        // Time is added before the first update, so the first step already moves the value: with
        // 0.1 s frames and a duration of 0.4, progress runs 0.25, 0.5, 0.75, 1.
        timer += Time::Delta(Time::KindOf(scaledTime));
        // Ten frames of 0.1 add up to just under 1; the tolerance lets the tenth finish a tween of
        // duration 1 instead of an eleventh. A duration of 0 also takes the first branch, so it
        // never divides by zero and finishes in one step.
        progress = timer + Tolerance >= duration ? 1 : timer / duration;
        update(progress);
        co_await EndOfFrame();
    }
    // The last step is followed by a wait too, during which the element can go, hence the second
    // check.
    if (end && exists())
        end();
}

// Gives back an empty Routine when the channel has no node. afterStep runs after each blended
// write, but not after the final write in `end`.
template <class T>
Routine StartLerp(Channel<T> channel, T target, double duration, bool scaledTime, Action endAction,
                  Action afterStep = {}) {
    if (!channel.node)
        return {};
    const auto exists = [node = channel.node] { return !node.isNull(); };
    // The start is read once, when the tween is created, and each step blends from it, so steps
    // don't compound. Changes made to the same value from elsewhere are overwritten by the next
    // step.
    const auto update = [=, start = channel.get(), afterStep = std::move(afterStep)](double progress) {
        channel.set(Blend(start, target, progress));
        if (afterStep)
            afterStep();
    };
    const auto end = [=, endAction = std::move(endAction)] {
        // Sets the exact target, free of any rounding in the blend, before endAction can look at
        // it.
        channel.set(target);
        if (endAction)
            endAction();
    };
    return Tween::Instance()->Run(RunLerp(duration, scaledTime, exists, update, end));
}

Routine StartAlphaLerp(Graphic* graphic, double alpha, double duration, bool scaledTime, Action endAction) {
    if (!graphic)
        return {};
    // Takes the present color and replaces its alpha. The whole color is still written at each
    // step, so a color change made during the fade doesn't last.
    QColor target = graphic->Color();
    // setAlphaF expects 0 to 1: a request of 1.5 becomes 1, and -0.2 becomes 0.
    target.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return StartLerp(Channels::Color(graphic), target, duration, scaledTime, std::move(endAction));
}

} // namespace

Routine Tween::LerpTo(double duration, bool scaledTime, ValueAction update, Action end) {
    return Instance()->Run(LerpRoutine(duration, scaledTime, std::move(update), std::move(end)));
}

Task<> Tween::LerpRoutine(double duration, bool scaledTime, ValueAction update, Action end) {
    // With no element to watch, only stopping the routine ends it early, so objects that the
    // callbacks use must outlive it.
    return RunLerp(
        duration, scaledTime, [] { return true; }, std::move(update), std::move(end));
}

Routine Tween::MoveLerp(Node* node, QVector3D target, double duration, bool worldSpace, bool scaledTime,
                        Action endAction) {
    return StartLerp(Channels::Position(node, worldSpace), target, duration, scaledTime, std::move(endAction));
}

Routine Tween::RotateQuaternionLerp(Node* node, QQuaternion target, double duration, bool worldSpace, bool scaledTime,
                                    Action endAction) {
    return StartLerp(Channels::Rotation(node, worldSpace), target, duration, scaledTime, std::move(endAction));
}

Routine Tween::RotateEulerLerp(Node* node, QVector3D target, double duration, bool worldSpace, bool scaledTime,
                               Action endAction) {
    return StartLerp(Channels::Euler(node, worldSpace), target, duration, scaledTime, std::move(endAction));
}

Routine Tween::ScaleLerp(Node* node, QVector3D target, double duration, bool scaledTime, Action endAction) {
    return StartLerp(Channels::Scale(node), target, duration, scaledTime, std::move(endAction));
}

Routine Tween::ImageColorLerp(Image* image, QColor target, double duration, bool scaledTime, Action endAction) {
    return StartLerp(Channels::Color(image), target, duration, scaledTime, std::move(endAction));
}

Routine Tween::TextColorLerpTo(Text* text, QColor target, double duration, bool scaledTime, Action endAction) {
    return StartLerp(Channels::Color(text), target, duration, scaledTime, std::move(endAction));
}

Routine Tween::SpriteRendererColorLerp(Image* sprite, QColor target, double duration, bool scaledTime,
                                       Action endAction) {
    return ImageColorLerp(sprite, target, duration, scaledTime, std::move(endAction));
}

Routine Tween::ImageAlphaLerp(Image* image, double target, double duration, bool scaledTime, Action endAction) {
    return StartAlphaLerp(image, target, duration, scaledTime, std::move(endAction));
}

Routine Tween::TextAlphaLerp(Text* text, double target, double duration, bool scaledTime, Action endAction) {
    return StartAlphaLerp(text, target, duration, scaledTime, std::move(endAction));
}

Routine Tween::SpriteRendererAlphaLerp(Image* sprite, double target, double duration, bool scaledTime,
                                       Action endAction) {
    return ImageAlphaLerp(sprite, target, duration, scaledTime, std::move(endAction));
}

Routine Tween::CanvasGroupAlphaLerp(Node* group, double target, double duration, bool scaledTime, Action endAction) {
    return StartLerp(Channels::GroupAlpha(group), target, duration, scaledTime, std::move(endAction));
}

Routine Tween::ImageFillAmountLerp(Image* image, double target, double duration, bool scaledTime, Action endAction,
                                   ValueAction updateAction) {
    // Runs right after the fill is written, so updateAction gets the amount read back from the
    // image and not the progress. StartLerp's existence check comes first, which is why the bare
    // image pointer can be used here.
    const auto report = [image, updateAction = std::move(updateAction)] {
        if (updateAction)
            updateAction(image->FillAmount());
    };
    return StartLerp(Channels::Fill(image), target, duration, scaledTime, std::move(endAction), report);
}

Routine Tween::FOVLerp(Camera* camera, double target, double duration, bool scaledTime, Action endAction) {
    const auto fieldOfView = Channels::Of(camera, &Camera::FieldOfView, &Camera::SetFieldOfView);
    return StartLerp(fieldOfView, target, duration, scaledTime, std::move(endAction));
}

Routine Tween::FloatLerp(double from, double to, double duration, bool scaledTime, ValueAction updateAction,
                         ValueAction endAction) {
    // Turns progress into a value: from 10 to 20, progress 0.5 reports 15. The end action then
    // receives `to` itself.
    const auto update = [from, to, updateAction = std::move(updateAction)](double progress) {
        if (updateAction)
            updateAction(Blend(from, to, progress));
    };
    const auto end = [to, endAction = std::move(endAction)] {
        if (endAction)
            endAction(to);
    };
    return LerpTo(duration, scaledTime, update, end);
}

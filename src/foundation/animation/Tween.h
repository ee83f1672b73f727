#pragma once

#include "foundation/core/AutoCreatedSingleton.h"

#include <QColor>
#include <QQuaternion>
#include <QVector3D>

class Camera;
class Graphic;
class Image;
class Node;
class Slider;
class Text;

/// Changes one value a little every frame, without easing, and then runs an end action. A Towards tween moves at a
/// constant speed and a Lerp tween over a duration; both take their first step inside the call.
///
/// A tween that is stopped, whose element is gone, or whose scene ends does not run its end action. Guard callbacks
/// that use an object which may die before both the element and the scene. For eases and sequences see Animate.
class Tween : public AutoCreatedSingleton<Tween> {
public:
    using ValueAction = std::function<void(double)>;

    static Routine MoveTowards(Node* node, QVector3D target, double speed, bool worldSpace, bool scaledTime,
                               Action endAction = {});
    static Routine RotateTowards(Node* node, QQuaternion target, double speed, bool worldSpace, bool scaledTime,
                                 Action endAction = {});
    static Routine RotateTowards(Node* node, QVector3D target, double speed, bool worldSpace, bool scaledTime,
                                 Action endAction = {});
    static Routine ScaleTowards(Node* node, QVector3D target, double speed, bool scaledTime, Action endAction = {});
    static Routine ImageFillAmountTowards(Image* image, double target, double speed, bool scaledTime,
                                          Action endAction = {});
    static Routine SliderValueTowards(Slider* slider, double target, double speed, bool scaledTime,
                                      Action endAction = {});
    static Routine FOVTowards(Camera* camera, double target, double speed, bool scaledTime, Action endAction = {});

    static Routine MoveLerp(Node* node, QVector3D target, double duration, bool worldSpace, bool scaledTime,
                            Action endAction = {});
    static Routine RotateQuaternionLerp(Node* node, QQuaternion target, double duration, bool worldSpace,
                                        bool scaledTime, Action endAction = {});
    /// Blends the angles as plain numbers: from 350 to 10 is 340 degrees.
    static Routine RotateEulerLerp(Node* node, QVector3D target, double duration, bool worldSpace, bool scaledTime,
                                   Action endAction = {});
    static Routine ScaleLerp(Node* node, QVector3D target, double duration, bool scaledTime, Action endAction = {});
    static Routine ImageColorLerp(Image* image, QColor target, double duration, bool scaledTime, Action endAction = {});
    static Routine TextColorLerpTo(Text* text, QColor target, double duration, bool scaledTime, Action endAction = {});
    static Routine SpriteRendererColorLerp(Image* sprite, QColor target, double duration, bool scaledTime,
                                           Action endAction = {});
    static Routine ImageAlphaLerp(Image* image, double target, double duration, bool scaledTime, Action endAction = {});
    static Routine TextAlphaLerp(Text* text, double target, double duration, bool scaledTime, Action endAction = {});
    static Routine SpriteRendererAlphaLerp(Image* sprite, double target, double duration, bool scaledTime,
                                           Action endAction = {});
    static Routine CanvasGroupAlphaLerp(Node* group, double target, double duration, bool scaledTime,
                                        Action endAction = {});
    static Routine ImageFillAmountLerp(Image* image, double target, double duration, bool scaledTime,
                                       Action endAction = {}, ValueAction updateAction = {});
    static Routine FOVLerp(Camera* camera, double target, double duration, bool scaledTime, Action endAction = {});
    static Routine FloatLerp(double from, double to, double duration, bool scaledTime, ValueAction updateAction,
                             ValueAction endAction = {});

    /// Runs `update` every frame until the condition holds. The step reads the frame time itself.
    static Routine Towards(bool scaledTime, std::function<bool()> endCondition, Action update, Action end);
    static Task<> TowardsRoutine(std::function<bool()> endCondition, Action update, Action end);

    /// Runs `update` every frame with a progress that ends at 1.
    static Routine LerpTo(double duration, bool scaledTime, ValueAction update, Action end);
    static Task<> LerpRoutine(double duration, bool scaledTime, ValueAction update, Action end);

    static void StopTween(const Routine& tween) { tween.Stop(); }
    static void StopAllTween() { Instance()->StopRoutines(); }
};

#pragma once

#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Items::Challenge {

/// The bar of a checkpoint's steps, with a mark where the player failed.
class ChallengeDynamicProgress : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, slider)
    /// Its parent is centred on the bar's left end.
    SCENE_REF(Node, failureMarker)
    SCENE_REF(Node, background)
    SCENE_REF(Text, counterTxt)

    void UpdateSlider(int maxCount, int currentStep, bool failed);

private:
    void PulseMarker();

    Animation _filling;
    Animation _pulse;
};

/// A step mark that pops in.
class ChallengeProgressStep : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(double, duration, 0.5)

    Node* Setup();
    void DoAnimation();
};

} // namespace Items::Challenge

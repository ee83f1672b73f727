#pragma once

#include "platform/animation/Animation.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tutorial/pages/TutorialPageManager.h"

namespace Tessaron::Tutorial {

/// The tutorial's first page: a bar that creeps towards 80 % while the server answers, and fills when all is there.
class SplashPage : public Tessaron::Tutorial::TutorialPageManager {
    Q_OBJECT
    QML_NAMED_ELEMENT(TutorialSplashPage)

public:
    /// Seconds in which the bar fills once everything has loaded.
    SCENE_VALUE(int, duration, 1)
    SCENE_REF(Text, sliderTxt)
    SCENE_REF(Image, sliderAmount)

    void Show() override;
    void Hide() override;
    void Finished();
    bool SkipStep2() const { return _skipStep2; }
    /// Tests play the second local game with it off.
    void SetSkipStep2(bool skip) { _skipStep2 = skip; }

    bool finished = false;
    /// Percent.
    double mCurrentSate = 0;

private:
    void Update() override;
    void ShowPercent(double share);

    bool _skipStep2 = false;
    Animation _fill;
};

} // namespace Tessaron::Tutorial

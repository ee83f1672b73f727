#pragma once

#include "foundation/ui/PageManager.h"
#include "platform/animation/Animation.h"

#include <QVector2D>

namespace Tessaron::UI {

/// Covers the loading with hints and a bar, and then opens the main menu. The bar follows the clock, not the loader.
class SplashPage : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mHintTxt)
    SCENE_REF(Text, mNumberTxt)
    SCENE_REF(Image, mSliderImg)
    /// The bounds, in seconds, of the time between hints and of the time that the bar takes.
    SCENE_VALUE(QPoint, mChangeTipsDuration, QPoint(4, 4))
    SCENE_VALUE(QVector2D, sliderDuration, QVector2D(14, 18))

    void Show() override;
    void SetHints();

private:
    void Start() override;
    void Update() override;
    void GetMaxState();
    Task<> StartGame();
    void ShowPercentage(double percentage);

    double mChangingTimer = 0;
    double mCurrentSate = 0;
    bool startGame = false;
    /// The percentage that the closing sequence moves towards.
    int lastStep = -1;
    Animation Tweener;
};

} // namespace Tessaron::UI

#include "match/board/LineItemController.h"

#include "foundation/animation/Tween.h"

namespace Tessaron::InGame {

namespace {

constexpr double SwitchSeconds = 0.1;
constexpr double IlluminateSeconds = 1;
constexpr QVector3D FullSize{1, 1, 1};

} // namespace

void LineItemController::Init() {
    _scaling.Stop();
    SetLocalScale(0);
    SetActive(false);
    _on = false;
    mChanging = false;
}

void LineItemController::TurnOnOff(bool on) {
    // After a slow frame it may still be shrinking when its cells are won, and nobody would ask again.
    if (on == _on || (mChanging && !on))
        return;
    _on = on;
    mChanging = true;
    SetActive(true);
    _scaling.Stop();
    _scaling = Tween::ScaleLerp(this, on ? FullSize : QVector3D(), SwitchSeconds, true, [this, on] {
        SetActive(on);
        mChanging = false;
    });
}

void LineItemController::Illuminate(const QString& sprite) {
    Init();
    _on = true;
    SetActive(true);
    SetSprite(sprite);
    _scaling = Tween::ScaleLerp(this, FullSize, IlluminateSeconds, true);
}

} // namespace Tessaron::InGame

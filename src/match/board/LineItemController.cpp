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
    mChanging = false;
}

void LineItemController::TurnOnOff(bool on) {
    // A request that changes nothing must not make it deaf to the next one.
    if (mChanging || on == ActiveSelf())
        return;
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
    SetActive(true);
    SetSprite(sprite);
    _scaling = Tween::ScaleLerp(this, FullSize, IlluminateSeconds, true);
}

} // namespace Tessaron::InGame

/*
 * Holds one slot's cosmetic and code, and keeps the slot swelling and shrinking until it is
 * stopped.
 */
#include "home/deck/DeckItem.h"

#include "platform/animation/Animate.h"
#include "platform/core/Random.h"

namespace DeckSystem {

namespace {
constexpr double FastestShake = 0.5;
constexpr double SlowestShake = 1;
} // namespace

void DeckItem::Set(const QString& code, const CosmeticRef& cosmetic) {
    item = cosmetic;
    _id = item ? code : QString();
    emptyGo->SetActive(IsEmpty());
    Draw();
}

void DeckItem::StartShake() {
    // Ends an earlier shake, so that two never compete and the new one starts from scale 1.
    StopShake();
    // A random length for each slot keeps neighbours out of step.
    tweener = Animate::Scale(this, ShakeScale, Random::Range(FastestShake, SlowestShake))
                  .SetEase(ease)
                  .SetLoops(Animation::Endless, LoopType::Yoyo);
}

void DeckItem::StopShake() {
    tweener.Kill();
    SetLocalScale(1);
}

} // namespace DeckSystem

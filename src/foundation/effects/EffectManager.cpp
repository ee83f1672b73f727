/*
 * Flies a row of reusable icons to a target: each grows while it moves, shrinks on landing and is
 * switched off for the next show. Show staggers the starts through the scheduler, then Fly and
 * Land follow each other by callback.
 */
#include "foundation/effects/EffectManager.h"

#include "foundation/animation/Tween.h"
#include "foundation/core/ActionScheduler.h"

void EffectClass::Init() {
    while (std::ssize(items) < count) {
        items.push_back(Instantiate<Node>(itemTemplate, root));
        items.back()->SetActive(false);
    }
}

void EffectClass::Show(QVector3D spawnPoint, QVector3D targetPoint, Action onEnd) {
    // Makes up for a show that comes before the preload has run; existing items are kept.
    Init();
    for (int index = 0; index < count; ++index) {
        Node* item = items[index];
        item->SetLocalPosition(spawnPoint);
        // The items share the same durations, so the last to start is the last to vanish and alone
        // carries the callback. At a spacing of 0.09, the third item starts after 0.18 seconds.
        const Action onVanished = index == count - 1 ? onEnd : Action();
        ActionScheduler::Instance()->CallAction([=, this] { Fly(item, targetPoint, onVanished); },
                                                delayBetweenSpawnItems * index, false);
    }
}

void EffectClass::Fly(Node* item, QVector3D targetPoint, const Action& onEnd) const {
    item->SetActive(true);
    item->SetLocalScale(0);
    Tween::ScaleLerp(item, targetScale, scaleDuration, true);
    Tween::MoveLerp(item, targetPoint, moveDuration, true, false, [=, this] { Land(item, onEnd); });
}

void EffectClass::Land(Node* item, const Action& onEnd) const {
    Tween::ScaleLerp(item, {}, scaleDuration, true, [=] {
        item->SetActive(false);
        if (onEnd)
            onEnd();
    });
}

Task<> EffectManager::MakeItemsAfterLoading() {
    co_await Wait::EightSecond();
    for (EffectClass* effect : {mCoinEffect, mCupEffect, mXpEffect, energyEffect})
        effect->Init();
}

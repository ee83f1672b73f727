#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/scene/Component.h"

/// One fly-in: copies of an icon pop up one after another, fly to the counter that they feed and vanish.
class EffectClass : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Node, root)
    SCENE_REF(QQmlComponent, itemTemplate)
    SCENE_VALUE(int, count, 1)
    SCENE_VALUE(double, moveDuration, 1)
    SCENE_VALUE(double, scaleDuration, 0.3)
    SCENE_VALUE(double, delayBetweenSpawnItems, 0.09)
    SCENE_REF(Node, defaultPoint)
    SCENE_VALUE(QVector3D, targetScale, QVector3D(1, 1, 1))

    /// Makes the items that do not exist yet.
    void Init();
    /// From a position relative to `root` to a world position. The action runs when the last item has vanished.
    void Show(QVector3D spawnPoint, QVector3D targetPoint, Action onEnd);
    void DefaultShow(Action onEnd) { Show({}, defaultPoint->WorldPosition(), std::move(onEnd)); }

private:
    void Fly(Node* item, QVector3D targetPoint, const Action& onEnd) const;
    void Land(Node* item, const Action& onEnd) const;

    std::vector<Node*> items;
};

/// The fly-ins of the scene.
class EffectManager : public Component, public SceneSingleton<EffectManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(EffectClass, mCoinEffect)
    SCENE_REF(EffectClass, mCupEffect)
    SCENE_REF(EffectClass, mXpEffect)
    SCENE_REF(EffectClass, energyEffect)

    void CoinEffect(Action onEnd = {}) const { mCoinEffect->DefaultShow(std::move(onEnd)); }
    void CupEffect(Action onEnd = {}) const { mCupEffect->DefaultShow(std::move(onEnd)); }
    void XpEffect(Action onEnd = {}) const { mXpEffect->DefaultShow(std::move(onEnd)); }
    void EnergyEffect(Action onEnd = {}) const { energyEffect->DefaultShow(std::move(onEnd)); }

private:
    void Start() override { Run(MakeItemsAfterLoading()); }
    Task<> MakeItemsAfterLoading();
};

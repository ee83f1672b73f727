#pragma once

#include "foundation/pools/Pool.h"
#include "platform/animation/Ease.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tessaron::Server::Model {
struct ProductData;
}

namespace Items::Challenge {

/// One reward, which pops in.
class ChallengeRewardItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, text)
    SCENE_REF(Image, img)
    SCENE_VALUE(double, duration, 0.4)
    SCENE_VALUE(Ease::Kind, ease, Ease::OutBack)
    /// How many places of a row it takes.
    SCENE_STATE(int, slotCount, SlotCount, 1)

    Node* Setup(const QString& caption, const QString& picture);
};

/// The rewards of the active challenge: its cup, and a row of three places with a second row for the rest.
class ChallengeReward : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MaxItemPerParent = 3;

    SCENE_REF(QQmlComponent, itemTemplate)
    SCENE_REF(QQuickItem, firstParent)
    SCENE_REF(QQuickItem, secondParent)
    SCENE_REF(Image, cupImg)
    SCENE_VALUE(QString, coinSprite, {})
    SCENE_VALUE(QString, energySprite, {})
    SCENE_VALUE(QString, unlimitedEnergySprite, {})
    SCENE_VALUE(QString, chatSprite, {})

    void Setup();

protected:
    void OnCreated() override;

private:
    Task<> Fill();
    void Add(const Tessaron::Server::Model::ProductData& product);
    void Add(const QString& caption, const QString& picture, int slotCount = 1);

    Patterns::Pool<ChallengeRewardItem> _firstRow;
    Patterns::Pool<ChallengeRewardItem> _secondRow;
    int _usedSlots = 0;
};

} // namespace Items::Challenge

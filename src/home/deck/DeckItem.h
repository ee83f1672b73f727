#pragma once

#include "home/cosmetics/Cosmetic.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

namespace DeckSystem {

/// One slot of a deck.
class DeckItem : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// How far a slot swells while it waits to be chosen.
    static constexpr double ShakeScale = 1.1;

    SCENE_REF(Button, selectBtn)
    SCENE_REF(Node, emptyGo)
    SCENE_VALUE(Ease::Kind, ease, Ease::InBack)

    /// The code as the deck spells it.
    QString ID() const { return _id; }
    bool IsEmpty() const { return !item; }
    /// Without an item the slot is empty.
    void Set(const QString& code, const CosmeticRef& cosmetic);

    void StartShake();
    void StopShake();
    /// Marks the arrival of an item.
    virtual void Pop() {}
    virtual void ShowAnimation() {}

protected:
    virtual void Draw() = 0;

    CosmeticRef item;

private:
    QString _id;
    Animation tweener;
};

} // namespace DeckSystem

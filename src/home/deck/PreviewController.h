#pragma once

#include "foundation/ui/BackEntry.h"
#include "home/deck/DeckManager.h"

namespace DeckSystem {

/// Takes the place of the item list while the player picks a slot for one item. It is switched on only meanwhile.
class PreviewController : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(DeckSystem::DeckManager, deck)
    SCENE_REF(Text, titleTxt)
    /// What pops in.
    SCENE_REF(Node, iconRoot)
    SCENE_REF(Node, listRoot)
    SCENE_REF(Button, cancelBtn)

    /// Null while no preview is open.
    CosmeticRef Item() const { return _item; }
    virtual void HidePreview();

protected:
    void OnCreated() override;
    void Open(const QString& title, const CosmeticRef& item);
    /// Runs when the item has popped in.
    virtual void Show() { deck->StartShake(); }

private:
    CosmeticRef _item;
    Animation _popIn;
    BackEntry _back;
};

} // namespace DeckSystem

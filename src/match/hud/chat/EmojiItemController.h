#pragma once

#include "home/cosmetics/Cosmetic.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

namespace Tessaron::UI {

/// One slot of the chat panel, which sends its emoji or phrase when it is tapped.
class EmojiItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_OPTIONAL(Image, mIcon)
    SCENE_OPTIONAL(Text, messageTxt)
    SCENE_REF(Button, mSendBtn)

    void Set(CosmeticRef shown);

private:
    void Send() const;

    CosmeticRef item;
};

} // namespace Tessaron::UI

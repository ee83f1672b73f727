#pragma once

#include "home/cosmetics/Cosmetic.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tessaron::UI::Hud {

/// The bubble in which a player's emoji or phrase appears.
class EmojiClass : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(HudBubble)

public:
    SCENE_REF(Animator, root)
    SCENE_OPTIONAL(Image, icon)
    SCENE_OPTIONAL(Text, message)

    /// Ignored while the frames of an earlier one still play.
    void ShowEmoji(const Cosmetic& item);
    void ShowPremadeText(const Cosmetic& item);
    /// Hides the bubble after a while.
    void Reset();

private:
    void PopUp() const;
    Task<> PlayFrames(QStringList frames);

    Routine _frames;
};

} // namespace Tessaron::UI::Hud

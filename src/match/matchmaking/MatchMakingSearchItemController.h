#pragma once

#include "platform/animation/Animation.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneFields.h"
#include "platform/widgets/Image.h"

namespace UI::Pages::MatchMaking {

/// One of the avatars that fly through a card while a rival is searched for.
class MatchMakingSearchItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, avatarImg)

    /// Flies between two points of its parent as a random avatar, and then switches itself off.
    void Set(const Node* spawnPosition, const Node* killPosition);

private:
    Animation _flight;
};

} // namespace UI::Pages::MatchMaking

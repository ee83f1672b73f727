#pragma once

#include "platform/animation/Animate.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tessaron::UI {

/// A tile of the level-up pop-up, which grows out of nothing.
class LevelUpItem : public Node {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_VALUE(double, duration, 0.6)
    SCENE_VALUE(Ease::Kind, ease, Ease::OutBack)

protected:
    Node* Appear() {
        SetLocalScale(0);
        Animate::Scale(this, 1, duration).SetEase(ease);
        return this;
    }
};

/// An avatar or an emoji.
class LevelUpEmojiItem : public Tessaron::UI::LevelUpItem {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, img)

    Node* Set(const QString& sprite) {
        img->SetSprite(sprite);
        return Appear();
    }
};

/// A chat phrase.
class LevelUpChatItem : public Tessaron::UI::LevelUpItem {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, text)

    Node* Set(const QString& phrase) {
        text->SetText(phrase);
        return Appear();
    }
};

} // namespace Tessaron::UI

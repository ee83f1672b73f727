#pragma once

#include "foundation/ui/BackEntry.h"
#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// Celebrates a new medal, or a prize of the trophy road.
class AchievmentRecievedAnimate : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, medalSpr)
    SCENE_REF(Image, avatarSpr)
    SCENE_REF(Image, emojiSpr)
    SCENE_REF(Button, mHideBtn)
    SCENE_REF(Text, chatTxt)
    SCENE_REF(Text, msgTxt)

    /// Kinds and tiers count from 1, as the server does.
    void ShowMedal(int kind, int tier, const QString& buttonText);
    /// The scene sizes the picture.
    void ShowLeaguePrize(const QString& picture, int width, int height, const QString& kindWord, bool isAvatar);
    void ShowLeaguePrize(const QString& phrase, const QString& kindWord);
    void Hide() override;

private:
    void OnCreated() override;
    void Open(const Node* prize, const QString& message, const QString& buttonText);
    void OpenPrize(const Node* prize, const QString& kindWord);

    BackEntry _back;
};

} // namespace Tessaron::UI

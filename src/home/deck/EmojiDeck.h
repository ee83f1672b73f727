/*
 * Declares the emoji forms of the deck's manager, slot and preview, which add frame playback to
 * the choosing and storing done by their base classes.
 */
#pragma once

#include "home/deck/PreviewController.h"

namespace DeckSystem {

/// The emoji that a match offers.
class EmojiDeckManager : public DeckSystem::DeckManager {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto EmojiDeckKey = "EmojiDeckKey";

    EmojiDeckManager();
};

class EmojiDeckItem : public DeckSystem::DeckItem {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, emojiImg)

    void Pop() override;
    void ShowAnimation() override;

private:
    void Draw() override;

    // The playback in this slot; it is stopped before another starts or a new still picture is
    // drawn.
    Routine _frames;
};

class EmojiPreviewController : public DeckSystem::PreviewController {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, emojiImg)
    /// Plays the emoji again.
    SCENE_REF(Button, btn)

    void SetEmoji(const QString& title, const CosmeticRef& emoji);
    void HidePreview() override;

private:
    void OnCreated() override;
    // Runs at the end of the pop-in and on each press of btn.
    void Show() override;

    Routine _frames;
};

} // namespace DeckSystem

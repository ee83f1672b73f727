#pragma once

#include "home/deck/PreviewController.h"

namespace DeckSystem {

namespace Chat {

/// The phrases that a match offers. Its slots swell one after the other.
class ChatDeckManager : public DeckSystem::DeckManager {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ChatDeckKey = "ChatDeckKey";

    ChatDeckManager();

    void StartShake() override;
    void StopShake() override;

private:
    Sequence sequence;
};

class ChatDeckItem : public DeckSystem::DeckItem {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, chatTxt)

private:
    void Draw() override;
};

} // namespace Chat

class ChatPreviewController : public DeckSystem::PreviewController {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, chatTxt)

    void SetChat(const QString& title, const CosmeticRef& phrase);
};

} // namespace DeckSystem

#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// One coloured line that rises for a moment. A message that comes while another shows is dropped.
class GameMessagePopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class MessagePosition { Top, Middle, MiddleTop, Bottom };

    SCENE_REF(Text, mMessageTxt)
    SCENE_REF(Node, mTopPos)
    SCENE_REF(Node, mMiddlePos)
    SCENE_REF(Node, mBottomPos)
    SCENE_REF(Node, mMiddleTop)

    using PageManager::Show;
    void Show(const QString& text, QColor color, MessagePosition position, Text::Font font, int fontSize, int seconds);
    void Hide() override;
    void TurnOffMessage();

    Node* GetPos(MessagePosition position) const;

private:
    Task<> Rise(double seconds);
};

} // namespace Tessaron::UI

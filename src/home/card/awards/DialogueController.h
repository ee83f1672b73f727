#pragma once

#include "foundation/pools/Pool.h"
#include "foundation/ui/PageManager.h"

namespace UI::PopUps::Achievement {

class DialogueMessageItem : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, messageTxt)

    void Setup(const QString& message) {
        messageTxt->SetText(message);
        SetActive(true);
    }
};

/// The tooltip of the awards: one bubble, which stays until the next one opens.
class DialogueController : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(QQmlComponent, bubbleTemplate)

    void Setup(const QString& message, QQuickItem* target);

private:
    void OnCreated() override;

    Patterns::Pool<DialogueMessageItem> dialogueItem;
};

} // namespace UI::PopUps::Achievement

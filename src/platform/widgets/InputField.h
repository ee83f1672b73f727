#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Node.h"

/// One line of editable text. The kit puts an editor inside that mirrors `text` both ways.
class InputField : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ GetText WRITE SetText NOTIFY textChanged)

public:
    using Node::Node;

    QString GetText() const { return _text; }
    /// Raises onValueChanged when the text changes, as typing does.
    void SetText(const QString& text);

    /// In UTF-16 units; 0 for no limit.
    SCENE_STATE(int, characterLimit, CharacterLimit, 0)
    SCENE_STATE(bool, interactable, Interactable, true)
    /// Takes digits only, and turns Persian and Arabic ones into the ASCII digits that servers expect.
    SCENE_STATE(bool, numeric, Numeric, false)
    SCENE_REF(QQuickItem, editor)

    /// Gives the editor the keyboard.
    void Select() const { editor->forceActiveFocus(); }
    /// For the editor's Enter key.
    Q_INVOKABLE void submit() { onSubmit.Raise(); }

    Event<const QString&> onValueChanged;
    Event<> onSubmit;

Q_SIGNALS:
    void textChanged();

private:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    QString _text;
};

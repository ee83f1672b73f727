#include "platform/widgets/InputField.h"

namespace {

QString AsciiDigitsOf(const QString& text) {
    QString digits;
    for (const QChar letter : text) {
        if (letter.isDigit())
            digits += QString::number(letter.digitValue());
    }
    return digits;
}

} // namespace

void InputField::SetText(const QString& text) {
    QString accepted = _numeric ? AsciiDigitsOf(text) : text;
    if (_characterLimit > 0)
        accepted.truncate(_characterLimit);
    const bool changed = std::exchange(_text, accepted) != accepted;
    // The editor must also hear of input that was refused, to take it back.
    if (changed || accepted != text)
        Q_EMIT textChanged();
    if (changed)
        onValueChanged.Raise(accepted);
}

void InputField::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    // A hidden editor would keep the keyboard, and its cursor would keep blinking.
    if (change == ItemVisibleHasChanged && !data.boolValue && editor)
        editor->setFocus(false);
}

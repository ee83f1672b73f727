#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"

/// The eyes and fingers of a test. Taps go through the window, so whatever covers a button takes them, as on a phone.
/// Positions are in the world: canvas units from the middle of the screen, y up.
namespace Player {

/// Whether the item is switched on, not faded out and at least partly within the screen and its scroll views.
bool CanSee(const QQuickItem* item);
/// Every item that can be seen, in drawing order.
std::vector<QQuickItem*> SeenItems();

template <class T>
std::vector<T*> Seen(const QQuickItem* within = nullptr) {
    std::vector<T*> found;
    for (QQuickItem* item : SeenItems()) {
        if (auto* typed = qobject_cast<T*>(item); typed && (!within || within->isAncestorOf(item)))
            found.push_back(typed);
    }
    return found;
}

QStringList SeenTexts(const QQuickItem* within = nullptr);
/// Whether some text on screen holds this one. Pages under a pop-up count as seen.
bool Sees(const QString& text, const QQuickItem* within = nullptr);
/// The same for the text of a key in the string table.
bool SeesKey(const QString& key, const QQuickItem* within = nullptr);

/// What a tap there would land on, or null.
QQuickItem* ItemAt(QVector3D position);
/// Whether a tap on the middle of the button reaches it and it is interactable.
bool CanTap(const Button* button);
std::vector<Button*> TappableButtons();

void TapAt(QVector3D position);
/// Waits a moment for the button to become tappable, taps it and runs a frame. Ends the test when it never does.
void Tap(const Button* button);
/// The same for the topmost tappable button that shows this text.
void TapText(const QString& text);
void TapKey(const QString& key);

/// Drags over so many seconds and lets go.
void Swipe(QVector3D from, QVector3D to, double seconds = 0.2);
/// Replaces the field's text through its editor.
void Type(InputField* field, const QString& text);
void PressBack();

} // namespace Player

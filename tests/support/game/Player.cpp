/*
 * Works out what a person could see and touch on the canvas, and sends mouse, key and text events
 * to match. CollectSeen walks the items from back to front to list what is visible, while TargetAt
 * walks from front to back to find what a tap would hit. Both need finished layouts, which Settle
 * provides. Tap, TapText and Type run frames until their target is ready or throw, and the actions
 * end with a frame so that the app can respond.
 */
#include "support/game/Player.h"

#include "foundation/text/Localize.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Stage.h"
#include "support/platform/LoopTest.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace Player {

namespace {

constexpr double FaintestSeen = 0.02;
constexpr double TapPatience = 3;

std::vector<QQuickItem*> InDrawingOrder(const QQuickItem& parent) {
    const QList<QQuickItem*> children = parent.childItems();
    std::vector<QQuickItem*> sorted(children.begin(), children.end());
    // The sort is stable because items of equal z are drawn in child order: A, B and C with z 0, 1
    // and 0 give A, C, B.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* first, auto* second) { return first->z() < second->z(); });
    return sorted;
}

// Rows and columns settle just before drawing, and tests draw nothing.
void Settle(QQuickItem& item) {
    if (!item.isVisible())
        return;
    // Polished before the children, which this layout may resize, and again after them, since
    // their new sizes may change this one.
    item.ensurePolished();
    for (QQuickItem* child : item.childItems())
        Settle(*child);
    item.ensurePolished();
}

void Settle() {
    Settle(Stage::Get().Canvas());
}

QRectF BoxOf(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

// The view is passed by value, so the narrowing by a clipping item holds for its own children and
// not for its siblings.
void CollectSeen(QQuickItem& item, QRectF view, std::vector<QQuickItem*>& seen) {
    if (!item.isVisible() || item.opacity() < FaintestSeen)
        return;
    const QRectF box = BoxOf(item);
    // An item without width or height intersects nothing, so its centre decides whether it counts
    // as seen.
    if (view.intersects(box) || view.contains(box.center()))
        seen.push_back(&item);
    if (item.clip())
        view &= box;
    for (QQuickItem* child : InDrawingOrder(item))
        CollectSeen(*child, view, seen);
}

// Finds the topmost item under the point that accepts the left button. Children are tried before
// their parent, last drawn first. An item that takes no left button lets the tap through to what
// lies behind it. Only a clipping item rules out its children when the point is outside it; other
// children may stick out of their parent and still be hit.
QQuickItem* TargetAt(QQuickItem& item, QPointF point) {
    const bool inside = item.contains(item.mapFromScene(point));
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !inside))
        return nullptr;
    const auto children = InDrawingOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* target = TargetAt(**child, point))
            return target;
    }
    return inside && item.acceptedMouseButtons().testFlag(Qt::LeftButton) ? &item : nullptr;
}

// The button must itself be the target: a cover or a child that takes the tap makes this false.
// Layouts must be settled before the call.
bool Reaches(const Button* button) {
    return button->Interactable() && TargetAt(Stage::Get().Canvas(), BoxOf(*button).center()) == button;
}

void SendMouse(QEvent::Type type, QVector3D position) {
    const QPointF point = Screen::FromWorld(position);
    // A move changes no button but still holds the left one, which makes it a drag. After a
    // release nothing is held.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, point, changed, held, Qt::NoModifier);
    // Milliseconds of the loop's real time, plus one so that time zero does not give a zero stamp:
    // 0.25 s becomes 251.
    event.setTimestamp(qRound64(Time::Now(TimeKind::Real) * 1000) + 1);
    QCoreApplication::sendEvent(&Stage::Get().Window(), &event);
}

Button* ButtonShowing(const QString& text) {
    Button* found = nullptr;
    // Seen lists in drawing order, so the last match is the topmost. The text must match exactly,
    // and the button must contain the label, as a label can also lie over a button that is not its
    // own.
    for (const Text* label : Seen<Text>()) {
        auto* button = label->GetText() == text ? qobject_cast<Button*>(ItemAt(label->WorldPosition())) : nullptr;
        if (button && button->isAncestorOf(label) && Reaches(button))
            found = button;
    }
    return found;
}

[[noreturn]] void GiveUp(const QString& what) {
    throw std::runtime_error((what + ". On screen: " + SeenTexts().join(" | ")).toStdString());
}

} // namespace

std::vector<QQuickItem*> SeenItems() {
    Settle();
    std::vector<QQuickItem*> seen;
    CollectSeen(Stage::Get().Canvas(), BoxOf(Stage::Get().Canvas()), seen);
    return seen;
}

bool CanSee(const QQuickItem* item) {
    if (!item->isVisible())
        return false;
    const auto seen = SeenItems();
    return std::find(seen.begin(), seen.end(), item) != seen.end();
}

QStringList SeenTexts(const QQuickItem* within) {
    QStringList texts;
    for (const Text* label : Seen<Text>(within)) {
        if (label->Alpha() >= FaintestSeen && !label->GetText().isEmpty())
            texts << label->GetText();
    }
    return texts;
}

bool Sees(const QString& text, const QQuickItem* within) {
    // An empty text would match every string in the filter, so it is turned down first.
    return !text.isEmpty() && !SeenTexts(within).filter(text).isEmpty();
}

bool SeesKey(const QString& key, const QQuickItem* within) {
    return Sees(Localize(key), within);
}

QQuickItem* ItemAt(QVector3D position) {
    return TargetAt(Stage::Get().Canvas(), Screen::FromWorld(position));
}

bool CanTap(const Button* button) {
    if (!button->isVisible())
        return false;
    Settle();
    return Reaches(button);
}

std::vector<Button*> TappableButtons() {
    auto buttons = Seen<Button>();
    std::erase_if(buttons, std::not_fn(Reaches));
    return buttons;
}

void TapAt(QVector3D position) {
    SendMouse(QEvent::MouseButtonPress, position);
    SendMouse(QEvent::MouseButtonRelease, position);
    LoopTest::Step();
}

void Tap(const Button* button) {
    if (!LoopTest::AdvanceUntil([=] { return CanTap(button); }, TapPatience))
        GiveUp("The button is hidden, covered or not interactable");
    TapAt(button->WorldPosition());
}

void TapText(const QString& text) {
    const Button* button = nullptr;
    // Once found, the button is kept, so asking the condition again does not start another search.
    if (!LoopTest::AdvanceUntil([&] { return button || (button = ButtonShowing(text)); }, TapPatience))
        GiveUp("No tappable button shows \"" + text + '"');
    TapAt(button->WorldPosition());
}

void TapKey(const QString& key) {
    TapText(Localize(key));
}

void Swipe(QVector3D from, QVector3D to, double seconds) {
    Settle();
    // At least one move is sent, even for a swipe of no length in time.
    const int frames = std::max(1, qRound(seconds / LoopTest::Frame));
    SendMouse(QEvent::MouseButtonPress, from);
    for (int frame = 1; frame <= frames; ++frame) {
        LoopTest::Step();
        // The moves are evenly spaced: with 10 frames, the third lies 3/10 of the way. The last
        // lands exactly on the end point, where the button is then released.
        SendMouse(QEvent::MouseMove, from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
    }
    SendMouse(QEvent::MouseButtonRelease, to);
    LoopTest::Step();
}

void Type(InputField* field, const QString& text) {
    if (!LoopTest::AdvanceUntil([=] { return CanSee(field); }, TapPatience))
        GiveUp("The field is hidden");
    QMetaObject::invokeMethod(field->editor, "selectAll");
    QInputMethodEvent typing;
    typing.setCommitString(text);
    QKeyEvent erasing(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    // With everything selected, the committed text replaces the old one. An empty commit would
    // leave the selection in place, so a Backspace clears the field instead.
    QCoreApplication::sendEvent(field->editor, text.isEmpty() ? static_cast<QEvent*>(&erasing) : &typing);
    LoopTest::Step();
}

void PressBack() {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&Stage::Get().Window(), &event);
    LoopTest::Step();
}

} // namespace Player

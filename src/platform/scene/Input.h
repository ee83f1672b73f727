#pragma once

#include "platform/core/Event.h"
#include "platform/core/Service.h"

#include <QObject>
#include <QVector3D>

class QWindow;

/// Input that is not aimed at one widget. It only listens: the widgets still get every event.
class Input : public QObject, public Service<Input> {
public:
    struct Touch {
        enum class Phase { Began, Moved, Stationary, Ended };
        Phase phase;
        /// In the world.
        QVector3D position;
    };

    explicit Input(QWindow& window);

    /// Where the pointer or finger was last seen, in the world.
    QVector3D PointerPosition() const { return _pointer; }

    /// The device's back key; Escape on a desktop.
    Event<> onBack;
    Event<Qt::Key> onKey;
    /// A finger or a mouse button went down, anywhere.
    Event<> onPress;
    /// Every finger on the screen, whenever one of them changes.
    Event<const std::vector<Touch>&> onTouches;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QVector3D _pointer;
};

#pragma once

#include "platform/scene/Node.h"

/// A node with named animations, one playing at a time. Each clip is a QML animation whose objectName is its state:
///
///     Animator { id: box;  clips: NumberAnimation { objectName: "Show"; target: box; property: "scale"; to: 1 } }
class Animator : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    using Node::Node;

    SCENE_LIST(QObject, clips)
    /// The state that was played last, whether or not it has a clip.
    SCENE_STATE(QString, current, CurrentState, {})

    bool HasController() const { return !clips.isEmpty(); }
    /// Plays the state from its start.
    void Play(const QString& state);
    void Stop();

private:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
};

#pragma once

#include "foundation/ui/PageManager.h"
#include "platform/animation/Animation.h"

namespace Tessaron::UI {

/// The banner that says that the first turn is the player's. It slides in, stamps its text and slides away.
class TurnIndicatorController : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Node, background)
    SCENE_REF(Node, border)
    SCENE_REF(Node, text)
    /// Holds the other three.
    SCENE_REF(Node, group)
    SCENE_VALUE(QVector3D, backgroundStartPos, {})
    SCENE_VALUE(QVector3D, backgroundEndPos, {})
    SCENE_VALUE(QVector3D, borderStartPos, {})
    SCENE_VALUE(QVector3D, borderEndPos, {})
    /// Of the slide; the other steps take a share of it.
    SCENE_VALUE(double, duration, 1.5)
    SCENE_VALUE(double, textStampScale, 1.2)

    void Show() override;
    void Hide() override;
    void ResetData();

private:
    void OnCreated() override;
    void SwitchParts(bool on) const;

    Sequence seq;
};

} // namespace Tessaron::UI

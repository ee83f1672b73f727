/*
 * Declares the progress pop-up shown after a win and the stage ticks it is built from. The pop-up
 * picks one of its two tick lists, marks the finished stages in it and animates the current one,
 * and it waits for that animation's end action before the button unlocks.
 */
#pragma once

#include "foundation/ui/PageManager.h"
#include "platform/animation/Animation.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tessaron::Tutorial {

/// One stage on the tutorial's progress line: its number gives way to a tick.
class TutorialTickController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Node, bg)
    SCENE_REF(Image, tickImg)
    SCENE_REF(Node, numberTransform)
    SCENE_VALUE(double, bgScaleUpDuration, 0.3)
    SCENE_VALUE(double, bgScaleDownDuration, 0.3)
    SCENE_VALUE(double, tickDuration, 0.6)
    SCENE_VALUE(QVector3D, bgShowScale, QVector3D(1.2F, 1.2F, 1.2F))

    void Show(Action endAction);
    /// Done before, or still to come.
    void SetDone(bool done) const;

private:
    // Kept so that a second Show can kill a sequence still running.
    Animation _sequence;
};

/// The progress pop-up after each won game.
class TutorialEndGamePopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, mOkBtn)
    SCENE_REF(Text, mMessageTxt)
    SCENE_REF(Text, mLevelTxt)
    SCENE_REF(Text, mTitleTxt)
    SCENE_REF(Text, mOkTxt)
    SCENE_REF(Node, panel)
    SCENE_REF(Node, panelForSkipStep2)
    SCENE_LIST(Tessaron::Tutorial::TutorialTickController, ticks)
    SCENE_LIST(Tessaron::Tutorial::TutorialTickController, ticksForSkipStep2)

    using PageManager::Show;
    // The level is cast to Steps for the texts and events, and also serves as the index into the
    // ticks, less one in the layout that skips a step.
    void Show(const QString& message, int level, Action okAction, const QString& okMsg, int msgTextSize);

    static QString GetLevelMsg(int level);
    static QString SequenceOf(int level);

private:
    Task<> Present(int level);

    Animation _okGrowth;
    Routine _present;
};

} // namespace Tessaron::Tutorial

#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneFields.h"
#include "platform/widgets/Text.h"

namespace Tessaron::Tutorial {

/// The parts of the tutorial, in order. Analytics use their names.
enum class Steps { step01, step02, step03, step04, step05 };

QString NameOf(Steps step);

/// One speech bubble of the script.
class StepsController : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A bubble's size class.
    enum PopUpType { commonPopUp, BigPopUp, smallPopUp };
    Q_ENUM(PopUpType)

    SCENE_VALUE(Tessaron::Tutorial::StepsController::PopUpType, type, commonPopUp)
    SCENE_VALUE(QString, titleMsg, {})
    SCENE_VALUE(int, titleMsgSize, 50)
    SCENE_VALUE(int, msgSize, 35)
    SCENE_VALUE(int, btnMsgSize, 40)
    /// The clip of a video bubble.
    SCENE_VALUE_AS(QUrl, VideoClip, videoClip, {})
    SCENE_VALUE(bool, animateTxt, false)
    SCENE_VALUE(QString, localizationKey, {})
    SCENE_VALUE(QString, btnLocalizationKey, {})
    /// Who speaks: a picture beside the bubble.
    SCENE_VALUE(QUrl, speaker, {})

    /// What the button runs; no button when empty. Code sets it for the bubbles that lead on.
    Action action;
    /// What fills the message's blanks, such as the word just played; code sets it as it shows the bubble.
    TextMap arguments;

    QString msg() const;
    QString btnMsg() const;
};

/// The script and where the tutorial stands in it.
class TutorialSteps : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Steps currentStep = Steps::step01;
    int currentIndex = 0;

    SCENE_LIST(Tessaron::Tutorial::StepsController, step01)
    SCENE_LIST(Tessaron::Tutorial::StepsController, step02)
    SCENE_LIST(Tessaron::Tutorial::StepsController, step03)
    SCENE_LIST(Tessaron::Tutorial::StepsController, step04)
    /// Nothing shows this one.
    SCENE_OPTIONAL(Tessaron::Tutorial::StepsController, nearBase)
    SCENE_REF_AS(Tessaron::Tutorial::StepsController, ClaimRivalTile, claimRivalTile)
    SCENE_REF_AS(Tessaron::Tutorial::StepsController, Step4Gif, step4Gif)
    SCENE_REF_AS(Tessaron::Tutorial::StepsController, LoseTurn, loseTurn)
    SCENE_REF_AS(Tessaron::Tutorial::StepsController, Hint, hint)

    bool lastStepPlayed = false;

    void NextIndex() { ++currentIndex; }
    void SetStep(Steps step);
    void ResetData() { lastStepPlayed = false; }
    /// The bubble of the current step and index, or null. At the first step, once the rival's castle is in reach,
    /// it lights the golden cells instead.
    StepsController* GetCurrentStepDetails();

private:
    void StartSecondGame();
};

/// An idle prompt: it acts after `rate` seconds without a tap.
class DynamicHintClass : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_VALUE(int, rate, 10)
    double lastTime = 0;

    virtual void Update();
    virtual void DoDynamicHint();
    void ResetTime();

protected:
    /// Whether nothing holds the prompt back.
    static bool MayAct();
};

/// Offers a word.
class Hint : public Tessaron::Tutorial::DynamicHintClass {
    Q_OBJECT
    QML_ELEMENT

public:
    void DoDynamicHint() override;
};

/// Checks the word being built, and points at the send button when it is one.
class Answer : public Tessaron::Tutorial::DynamicHintClass {
    Q_OBJECT
    QML_ELEMENT

public:
    void DoDynamicHint() override;
};

/// The offered word, floating over the board.
class DynamicHint : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Position { Top, Bottom };

    SCENE_REF(Text, mMessageTxt)
    SCENE_REF(Node, mTopPos)
    SCENE_REF(Node, mBottomTop)

    void Show(const QString& text, Position position);

private:
    Task<> Pulse();
};

} // namespace Tessaron::Tutorial

#pragma once

#include "challenges/views/ChallengeButton.h"
#include "challenges/views/ChallengeDescriptionItem.h"
#include "challenges/views/ChallengeDynamicProgress.h"
#include "challenges/views/ChallengeReward.h"
#include "challenges/views/ChallengeTimerDisplay.h"
#include "platform/widgets/Animator.h"

namespace Tessaron::UI {

/// The one view of all challenge pop-ups. Beyond the title, countdown and rewards, each switches on what it needs.
class ChallengeView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Animator, frame)
    SCENE_REF(Button, closeBtn)
    SCENE_REF(Text, titleTxt)
    SCENE_REF(Items::Challenge::ChallengeTimerDisplay, challengeTimerDisplay)
    SCENE_REF(Items::Challenge::ChallengeReward, challengeReward)

    SCENE_REF(Button, infoBtn)
    SCENE_REF(Text, hintTxt)
    SCENE_REF(Items::Challenge::ChallengeDynamicProgress, challengeDynamicProgress)
    SCENE_REF(Items::Challenge::ChallengeTimerDisplay, subscriptionDeadlineTimer)
    SCENE_REF(QQmlComponent, descriptionTemplate)
    SCENE_REF(QQuickItem, descriptionParent)

    SCENE_REF(Tessaron::UI::ChallengeButton, reviveBtn)
    SCENE_REF(Tessaron::UI::ChallengeButton, retryBtn)
    SCENE_REF(Button, giveUpBtn)
    SCENE_REF(Button, claimBtn)
    SCENE_REF(Button, registerBtn)
    /// The colour of a button whose uses are spent.
    SCENE_VALUE(QColor, disableColor, Qt::gray)

    Patterns::Pool<Items::Challenge::ChallengeDescriptionItem> descriptionPool;

protected:
    void OnCreated() override { descriptionPool = {descriptionTemplate, descriptionParent}; }
};

} // namespace Tessaron::UI

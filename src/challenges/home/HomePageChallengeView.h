#pragma once

#include "challenges/service/ChallengeRecords.h"
#include "challenges/views/ChallengeDynamicProgress.h"
#include "challenges/views/ChallengeTimerDisplay.h"
#include "platform/widgets/Button.h"

namespace Tessaron::UI {

/// The challenge's button and panel on the home tab. The challenge itself is a web page that they open.
class HomePageChallengeView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The configuration entry that holds `unlockLevel`.
    static constexpr int UnlockLevelConfigId = 96;
    static constexpr auto ChallengeButtonEventKey = "ms_chlng_btn_clicked";
    static constexpr auto ChallengeSecondButtonEventKey = "ms_action_chlng_btn_clicked";

    SCENE_REF(Button, challengeButton)
    SCENE_REF(Image, challengeLogo)
    SCENE_REF(Node, challengeLockIcon)
    SCENE_VALUE(QVector3D, normalChallengeIconPosition, {})
    SCENE_VALUE(QVector3D, specialChallengeIconPosition, {})
    SCENE_VALUE(QString, deactivatedSprite, {})
    SCENE_VALUE(QString, notRegisteredSprite, {})
    SCENE_VALUE(QString, inProgressSprite, {})
    SCENE_VALUE(QString, finishedSprite, {})

    SCENE_REF(Node, challengePanel)
    SCENE_REF(Node, challengeInformation)
    SCENE_REF(Text, challengeTitleTxt)
    SCENE_REF(Items::Challenge::ChallengeDynamicProgress, challengeDynamicProgress)
    SCENE_REF(Items::Challenge::ChallengeTimerDisplay, challengeFinishDateTimer)
    SCENE_REF(Button, challengeSecondButton)

    SCENE_REF(Node, claimPanel)
    SCENE_REF(Button, challengeClaimButton)

    void Initialize();
    void UpdateChallengeUI();

    bool IsChallengeLevelUnlocked() const;
    /// Whether there is nothing left for the player to do in it.
    static bool IsChallengeDeactivated(const std::optional<Server::ChallengeData>& challenge,
                                       const std::optional<Server::SubscriptionData>& subscription);

    /// Opens the site's start page, or the statistics of the player's subscription.
    void ShowChallenges(bool withSubscription);
    void ShowClaimPopUp();

private:
    void SubscribeEvents();
    Task<> OnUpdateActiveChallengeEvent();
    void OnTimesUp();

    // The look follows from the challenge and the subscription together, so a change of either redraws all of it.
    void UpdateActiveChallengeUI();
    void UpdateSubscriptionDataUI() { UpdateActiveChallengeUI(); }
    void OnApplicationStart() { UpdateActiveChallengeUI(); }
    Task<> UpdateHomePageChallenge();
    void UpdateChallengeIcon(const Server::ChallengeData& challenge,
                             const std::optional<Server::SubscriptionData>& subscription);
    void UpdateChallengePanel(const Server::ChallengeData& challenge, const Server::SubscriptionData& subscription);
    void TurnOffChallengePanel();
    void UpdateChallengeButton();
    void ResetChallengeIconAnimation();

    Animation _tweener;
    /// Counted from 0.
    int unlockLevel = 0;
};

} // namespace Tessaron::UI

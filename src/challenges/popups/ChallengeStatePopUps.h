/*
 * Declares thin subclasses of ChallengeBaseUI that differ only in the hooks they override and the
 * actions they offer. Present receives the challenge data for a pop-up to show, and OnCreated is
 * overridden where a pop-up also offers a player action, Register or ClaimReward.
 */
#pragma once

#include "challenges/popups/ChallengeBaseUI.h"

// One pop-up for each state of a subscription. The challenge site shows these states today, so no scene holds them.

namespace Tessaron::UI {

class ChallengeUnregisteredPopup : public Tessaron::UI::ChallengeBaseUI {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto RegisterEventKey = "cs_register_btn_clicked";

    Task<> Register();

protected:
    void OnCreated() override;
    // Shows the descriptions alone; the hook's other overrides have their bodies outside the
    // class.
    void Present(const Server::ChallengeData& challenge) override { SetupDescription(challenge.descriptions); }
};

// Overrides no hook, so it behaves just as ChallengeBaseUI does. ChallengeClaimedPopUp does the
// same.
class ChallengeInProgressPopUp : public Tessaron::UI::ChallengeBaseUI {
    Q_OBJECT
    QML_ELEMENT
};

class ChallengeFailedPopup : public Tessaron::UI::ChallengeBaseUI {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Present(const Server::ChallengeData& challenge) override;
};

class ChallengeClosePopUp : public Tessaron::UI::ChallengeBaseUI {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Present(const Server::ChallengeData& challenge) override;
};

class ChallengeCompletedPopup : public Tessaron::UI::ChallengeBaseUI {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto ClaimEventKey = "cs_claim_btn_clicked";

    Task<> ClaimReward();

protected:
    void OnCreated() override;
};

class ChallengeClaimedPopUp : public Tessaron::UI::ChallengeBaseUI {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Tessaron::UI

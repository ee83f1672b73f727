#pragma once

#include "challenges/popups/ChallengeBaseUI.h"

namespace Tessaron::UI {

/// Offers a revive before a random match, while the subscription is failed.
class ChallengeGiveUpPopup : public Tessaron::UI::ChallengeBaseUI {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What the player was about to do; it runs after a revive or after giving up.
    Action OnHideAction;

    void GiveUp();

protected:
    void OnCreated() override;
    void Present(const Server::ChallengeData& challenge) override;
};

} // namespace Tessaron::UI

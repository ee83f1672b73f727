#pragma once

#include "challenges/popups/ChallengePage.h"

namespace Tessaron::UI {

/// The rules and rewards of the active challenge.
class ChallengeInfoPopUp : public Tessaron::UI::ChallengePage {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Present(const Server::ChallengeData& challenge) override { SetupDescription(challenge.descriptions); }
};

} // namespace Tessaron::UI

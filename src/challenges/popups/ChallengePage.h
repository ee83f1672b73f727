#pragma once

#include "challenges/popups/ChallengeView.h"
#include "challenges/service/ChallengeRecords.h"
#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

/// Base of the challenge pop-ups: shows the active challenge until its time is up.
class ChallengePage : public PageManager {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Tessaron::UI::ChallengeView, view)

    void Setup();
    void OnTimesUp() { Hide(); }
    void SetupDescription(const QStringList& lines);

protected:
    void OnCreated() override;
    /// Fills in what this pop-up has beyond the title, the countdown and the rewards.
    virtual void Present(const Server::ChallengeData& challenge) = 0;

    /// Switches a button of the shared view on.
    void Offer(Button* button, Action action);

private:
    Task<> Fill();
};

} // namespace Tessaron::UI

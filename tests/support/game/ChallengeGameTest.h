#pragma once

#include "challenges/home/HomePageChallengeView.h"
#include "challenges/popups/ChallengePage.h"
#include "support/game/MatchGameTest.h"

/// The real game, with the test standing in for the challenge site's pages.
class ChallengeGameTest : public MatchGameTest {
protected:
    /// At the main menu, past the level that unlocks challenges.
    void LaunchUnlocked(int coins = 500);
    static Tessaron::UI::HomePageChallengeView& Panel();

    /// Calls the service as its page does, such as ("PATCH", "/claim"), and waits for the feed to tell the app.
    void OnSite(const QByteArray& method, const QString& action = {});
    void Subscribe() { OnSite("POST"); }
    /// Books a match on the server and waits for the feed to tell the app.
    void Book(bool won);

    /// Makes and sets up one of the pop-ups that no scene holds, such as "ChallengeFailedPopup".
    static Tessaron::UI::ChallengePage& OpenPopUp(const QString& name);

private:
    void AwaitReport();
};

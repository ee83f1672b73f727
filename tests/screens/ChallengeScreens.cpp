/*
 * Takes one player through a whole challenge, from joining through a loss and a revival to the
 * claimed reward, and pictures the home page and pop-ups on the way. Each step builds on the state
 * left by the one before, so the order matters.
 */
#include "screens/LongData.h"
#include "support/game/ChallengeGameTest.h"

namespace {

class ChallengeScreens : public LongData::Tour<ChallengeGameTest> {
protected:
    // Looks for the reward inside this pop-up only, then hides it and waits, so that it is gone
    // from the next picture.
    void PictureOf(const QString& popUp, const QString& name) {
        auto& page = OpenPopUp(popUp);
        EXPECT_TRUE(Player::Sees("300", &page)) << "no rewards in " << name;
        Picture(name);
        page.Hide();
        Advance(1);
    }
};

TEST_F(ChallengeScreens, EveryState) {
    LaunchUnlocked();
    PictureOf("ChallengeUnregisteredPopup", "challenge-join");
    PictureOf("ChallengeInfoPopUp", "challenge-info");

    Subscribe();
    Book(true);
    Picture("challenge-home-running");
    PictureOf("ChallengeInProgressPopUp", "challenge-running");

    Book(false);
    Picture("challenge-home-failed");
    PictureOf("ChallengeGiveUpPopup", "challenge-give-up");
    PictureOf("ChallengeFailedPopup", "challenge-failed");
    PictureOf("ChallengeClosePopUp", "challenge-closed");

    OnSite("POST", "/revive");
    // Counting starts at 1 for the win booked before the loss; three more bring up the claim
    // panel.
    for (int wins = 1; wins < 4; ++wins)
        Book(true);
    EXPECT_TRUE(Player::CanSee(Panel().claimPanel));
    Picture("challenge-home-claim");
    PictureOf("ChallengeCompletedPopup", "challenge-completed");
    OnSite("PATCH", "/claim");
    PictureOf("ChallengeClaimedPopUp", "challenge-claimed");
}

} // namespace

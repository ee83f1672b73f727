/*
 * Checks what board tiles tell a running tutorial and what they ask of it. The fake answers from
 * plain fields that a test can change between taps, and records the letters and the claim requests
 * it receives. Each test starts from an open board on the red side.
 */
#include "match/board/TutorialLink.h"
#include "support/game/BoardTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct FakeTutorial : Tessaron::InGame::TutorialLink {
    int TurnIndex() const override { return 0; }
    int StepIndex() const override { return step; }
    bool HasGameEnded() const override { return false; }
    bool TakesTileTaps() const override { return takesTaps; }
    bool IsAlwaysUsable(int) const override { return false; }
    // Turns true with the first permission, which is what lets a tile see that the explanation was
    // already given.
    bool IsClaimPopUpAllowedOrShown() const override { return claims > 0; }
    void AllowClaimPopUp() override { ++claims; }
    // The sign keeps additions and removals apart in one ordered list.
    void AddLetter(const QString& letter, int) override { letters << '+' + letter; }
    void RemoveLetter(const QString& letter, int) override { letters << '-' + letter; }

    int step = 0;
    bool takesTaps = true;
    int claims = 0;
    QStringList letters;
};

class TutorialTile : public BoardTest {
protected:
    void SetUp() override { Open(Red); }

    FakeTutorial tutorial;
};

} // namespace

TEST_F(TutorialTile, TapsGoToTheTutorialWhileItAndTheTileTakeThem) {
    TapLetters("PP");
    TileWith('R').TurnOnOffCollider(false);
    TapLetters("R");
    tutorial.takesTaps = false;
    TapLetters("Q");

    // The second tap on P takes the letter back. R had its collider off and Q came while taps were
    // not taken, so neither appears.
    EXPECT_THAT(tutorial.letters, ElementsAre("+P", "-P"));
    EXPECT_THAT(asked, IsEmpty());
}

TEST_F(TutorialTile, ALocalGameOffersLettersOnlyBesideTheCastleAndTheTerritory) {
    for (const QChar letter : QString("RKH"))
        TileWith(letter).SetTutorialFirstStepInfo(letter);
    EXPECT_TRUE(TileWith('R').HoldsLetter());
    EXPECT_TRUE(TileWith('K').HoldsLetter());
    EXPECT_EQ(TileWith('H').TileState(), ItemState::Empty);
    EXPECT_EQ(TileWith('H').mWordTextMesh->GetText(), "");
}

TEST_F(TutorialTile, AFreedOwnCellExplainsClaimingOnlyOnceAndOnlyInTheThirdGame) {
    // Gives the cell to an owner and then frees it with "H", so that the tile sees the change from
    // owned to free.
    const auto free = [](const QString& owner) {
        Board().TileAt(0)->SetInfo(owner);
        Board().TileAt(0)->SetInfo("H");
    };
    free("1");
    EXPECT_EQ(tutorial.claims, 0);
    // Steps count from zero, so 2 is the third game.
    tutorial.step = 2;
    free("1");
    free("1");
    EXPECT_EQ(tutorial.claims, 1);
    // For owner "2" the count rises although permission was already given; only "1" is held back
    // by it.
    free("2");
    EXPECT_EQ(tutorial.claims, 2);
}

/*
 * Checks how tapped letters become a word on the board, for the player and for the mirrored rival.
 * A test opens a drawn board, taps tiles or calls the board directly, and then compares the state
 * of the tiles, the connectors, the answer text and what was asked of the server. Small letters in
 * such a drawing are the player's territory and x the rival's, and the # marks a castle. Tiles
 * joined to the territory count as selected and the others as useless. Many looks change over
 * time, so the checks on them come after an Advance.
 */
#include "support/game/BoardTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BoardSelection : public BoardTest {
protected:
    // Gives positions in the order of AllTiles, not the server's cell numbers.
    static std::vector<int> MaskedPlaces() {
        std::vector<int> places;
        for (int place = 0; const Tile* tile : Board().AllTiles()) {
            if (tile->IsMasked())
                places.push_back(place);
            ++place;
        }
        return places;
    }

    /// The look of the connector between two places, such as "blue"; empty while it is hidden.
    static QString Link(int from, int to) {
        // A sprite name that ends in connector-blue.svg gives blue: the part after the marker,
        // less the four characters of the ending. Two places that do not touch give an empty text
        // too, as a hidden connector does.
        for (const auto& [neighbour, line] : Board().TileAt(from)->NeighboursData) {
            if (neighbour == Board().TileAt(to) && line->ActiveSelf())
                return line->spriteRenderer->Sprite().section("connector-", 1).chopped(4);
        }
        return {};
    }

    static QString Word() { return Hud().answerClass->mAnswerTxt->GetText(); }
};

// Runs each of its tests as both sides, true for red and false for blue. What holds for both must
// be told in places or letters, since the server's cells differ between the sides.
class BoardSides : public BoardSelection, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { Open(GetParam() ? Red : Blue); }
};

INSTANTIATE_TEST_SUITE_P(RedAndBlue, BoardSides, testing::Bool());

} // namespace

TEST_P(BoardSides, TheOwnCastleIsNearAndEachSideKeepsItsColour) {
    // Whichever side the server gave the player, the own castle is drawn near. Place 33 therefore
    // stands for cell 15 as red and for cell 36 as blue.
    EXPECT_EQ(Board().NearCastle()->ServerId(), GetParam() ? 10 : 40);
    EXPECT_EQ(Board().TileAt(33)->ServerId(), GetParam() ? 15 : 36);
    EXPECT_LT(Board().NearCastle()->WorldPosition().y(), Board().FarCastle()->WorldPosition().y());
    EXPECT_EQ(Board().TileAt(16)->TileState(), ItemState::Obtained);
    EXPECT_EQ(Board().TileAt(9)->TileState(), ItemState::Lost);
    // Colours are relative too: the player's own links are blue and the rival's red, also when the
    // player is red on the server.
    EXPECT_EQ(Link(16, 32), "blue");
    EXPECT_EQ(Link(9, 23), "red");
    EXPECT_TRUE(Board().FarCastle()->mBaseIconSpr->Sprite().endsWith("castle-red.svg"));
    EXPECT_TRUE(Board().NearCastle()->mBaseIconSpr->Sprite().endsWith("castle-blue.svg"));
}

TEST_P(BoardSides, AChainJoinsInAnyOrderAndBreaksWhereALetterIsTakenOut) {
    TapLetters("BEHL");
    // None of the four is joined to the player's territory yet, so nothing of the rival's is
    // masked. The P below closes the gap and turns all five at once.
    EXPECT_EQ(LettersIn(ItemState::Useless), "BEHL");
    EXPECT_THAT(MaskedPlaces(), IsEmpty());

    TapLetters("P");
    EXPECT_EQ(LettersIn(ItemState::Select), "BEHLP");
    EXPECT_THAT(MaskedPlaces(), ElementsAre(9, 23, 24));
    EXPECT_EQ(platform.audio.TimesHeard("BaseAttack"), 1);
    Advance(0.5);
    EXPECT_EQ(Link(0, 2), "selected");

    TapLetters("H");
    // The text keeps the order of tapping without the H. On the board only L and P still reach the
    // territory, while B and E are cut off.
    EXPECT_EQ(Word(), "BELP");
    EXPECT_EQ(LettersIn(ItemState::Select), "LP");
    EXPECT_EQ(LettersIn(ItemState::Useless), "BE");
    EXPECT_THAT(MaskedPlaces(), IsEmpty());
    Advance(0.5);
    EXPECT_EQ(Link(0, 2), "");
}

// The word goes through a redraw, as with a hint, before a letter is taken out.
TEST_F(BoardSelection, AWordsTextLitTilesAndCellsAgreeWhicheverRepeatedLetterIsTakenOut) {
    Open(Blue, R"(
              . x # x
             . B x A C
            . . D E A .
           . . M H L . .
            . J K L M .
             N o P Q .
              o # R .  )");
    // A small letter stands for the second tile that shows it.
    const auto tilesOf = [](const QString& word) {
        std::vector<Tile*> tiles;
        for (const QChar letter : word) {
            std::vector<Tile*> showing;
            std::ranges::copy_if(Board().AllTiles(), std::back_inserter(showing),
                                 [&](const Tile* tile) { return tile->Word() == letter.toUpper(); });
            // A capital takes the first tile with the letter and a small one the second, so BADaM
            // uses both tiles that show A. A letter missing from the board throws.
            tiles.push_back(showing.at(letter.isLower() ? 1 : 0));
        }
        return tiles;
    };
    const struct {
        QString tiles;
        int takenOut;
        QString left;
    } cases[] = {
        {"BADaM", 2, "BAAM"}, {"BADaM", 1, "BDAM"}, {"BADaM", 0, "ADAM"},
        {"BADaM", 4, "BADA"}, {"ALlH", 2, "ALH"},   {"ALlH", 1, "ALH"},
    };
    for (const auto& [word, takenOut, left] : cases) {
        SCOPED_TRACE(word + " without letter " + QString::number(takenOut));
        // Kept as tiles and not as letters, so that it can be told which of two equal letters was
        // taken out.
        std::vector<Tile*> tapped = tilesOf(word);
        for (const Tile* tile : tapped)
            Player::TapAt(tile->WorldPosition());
        // Draws the same board again over the selection, which must keep both the tiles and their
        // order.
        Board().RefreshBoardData(Board().currentBoardData);
        Advance(0.5);

        Player::TapAt(tapped.at(takenOut)->WorldPosition());
        tapped.erase(tapped.begin() + takenOut);
        Advance(0.5);
        Player::Tap(Hud().answerClass->mSendBtn);
        QString lit;
        QStringList cells;
        // Built from the tiles that should remain, with a gap for one that is not lit. For BADaM
        // without its third letter these are B, A, a and M, which give BAAM.
        for (const Tile* tile : tapped) {
            lit += tile->IsSelected() ? tile->Word() : "_";
            cells << QString::number(tile->ServerId());
        }
        EXPECT_EQ(Word(), left);
        EXPECT_EQ(lit, left);
        // Counts the lit tiles on the whole board, because the loop above would not notice one
        // that is lit beyond the word.
        EXPECT_EQ(LettersIn(ItemState::Select).size() + LettersIn(ItemState::Useless).size(), left.size());
        EXPECT_EQ(asked.last(), "confirm " + cells.join(','));
        Hud().ResetAnswer();
    }

    // A new deal may give a selected cell another letter.
    const std::vector<Tile*> word = tilesOf("BAD");
    for (const Tile* tile : word)
        Player::TapAt(tile->WorldPosition());
    std::vector<QString> dealt = Board().currentBoardData;
    // Board data has the same order as ServerIndexes, so the position of the cell there is the
    // entry to change. The third letter D becomes Z and the word reads BAZ.
    dealt.at(std::ranges::find(Board().ServerIndexes, word[2]->ServerId()) - Board().ServerIndexes.begin()) = "Z";
    Board().RefreshBoardData(dealt);
    Advance(0.5);
    EXPECT_EQ(Word(), "BAZ");
    EXPECT_TRUE(word[2]->IsSelected());
}

TEST_P(BoardSides, TheRivalsSelectionIsMirroredAndNothingIsSent) {
    GiveTurn(false);
    // The repeated G counts once. A tap by the player would take a letter out again, but this list
    // is the rival's whole selection.
    Board().RivalSelectTiles(CellsOf("DGGK"));
    EXPECT_EQ(Word(), "DGK");
    EXPECT_EQ(LettersIn(ItemState::Select), "DGK");
    EXPECT_TRUE(TileWith('K').currentSpr().endsWith("selected-rival.svg"));
    // For the rival's word it is the player's own tile, at place 16, that is masked.
    EXPECT_THAT(MaskedPlaces(), ElementsAre(16));

    // The new list replaces the old one. Without the G, the K has lost its link and becomes
    // useless.
    Board().RivalSelectTiles(CellsOf("DKA"));
    EXPECT_EQ(Word(), "DKA");
    EXPECT_EQ(LettersIn(ItemState::Useless), "K");
    EXPECT_THAT(MaskedPlaces(), IsEmpty());

    // Out of turn a tap brings only the message: the rival's word stays and nothing goes out.
    TapLetters("P");
    EXPECT_TRUE(Player::SeesKey("MESSAGE_GAME_NOT_YOUR_TURN"));
    EXPECT_EQ(Word(), "DKA");
    EXPECT_THAT(asked, IsEmpty());
}

TEST_F(BoardSelection, OnlyALettersHexagonTakesATapAndItAnswersAtOnce) {
    Open();
    // None of these places holds a letter that could be chosen, so the word stays empty.
    for (const int place : {16, 9, 30, 23, 32})
        Player::TapAt(Board().TileAt(place)->WorldPosition());
    EXPECT_EQ(Word(), "");

    // A corner of each one's box lies in the other's hexagon.
    const QVector3D corner(66, 76, 0);
    // The tap next to H must choose E and the other one H, which is why the word reads EH.
    Player::TapAt(TileWith('H').WorldPosition() + corner);
    Player::TapAt(TileWith('E').WorldPosition() - corner);
    EXPECT_EQ(Word(), "EH");
    // Checked without an Advance, since the look has to change with the tap itself.
    EXPECT_TRUE(TileWith('H').currentSpr().endsWith("unjoined.svg"));
}

TEST_F(BoardSelection, AHintKeepsItsFirstLetterThroughARedraw) {
    Open();
    bool done = false;
    Board().SelectTiles(CellsOf("RQ"), [&] { done = true; });
    // The redraw comes while the hint is still choosing its letters, and the first one must
    // survive it.
    Board().RefreshBoardData(Board().currentBoardData);
    Advance(0.5);
    EXPECT_EQ(LettersIn(ItemState::Select), "QR");
    // After half a second both letters are lit, but the callback comes a little later, within the
    // next 0.2 s.
    EXPECT_FALSE(done);
    Advance(0.2);
    EXPECT_TRUE(done);
}

TEST_F(BoardSelection, CellsAndBoardsThatMakeNoSenseAreRefused) {
    Open();
    const auto shown = Board().currentBoardData;
    // A board has 37 entries. An empty list, one too few and one too many are refused as a whole,
    // and the old board stays.
    for (const std::size_t length : {0, 36, 38})
        Board().RefreshBoardData(std::vector<QString>(length, "1"));
    // Mixes numbers that are no cell, such as 2, with real cells that hold no letter, such as the
    // castle at 10.
    const Cells nonsense{2, -1, 999, 10, 32, 49};
    Board().SelectTiles(nonsense, {});
    Advance(2);
    GiveTurn(false);
    Board().RivalSelectTiles(nonsense);
    Board().DeSelectBoardData(nonsense);

    EXPECT_EQ(Board().currentBoardData, shown);
    EXPECT_EQ(LettersIn(ItemState::Usable), "ABCDEFGHIJKLMNPQR");
    EXPECT_EQ(Word(), "");
}

TEST_F(BoardSelection, AShieldedGateLosesItsLinkToTheRival) {
    Open(Blue, ".x#x ..x.. ..x... ...x... ..xx.. .AxB. o#C.");
    EXPECT_TRUE(Board().NearCastle()->mBaseIconSpr->Sprite().endsWith("blue-attacked.svg"));
    EXPECT_FALSE(Board().ShieldAbilityAvailable());
    EXPECT_EQ(Link(15, 4), "red");

    // The x beside the near castle and the letters A and C become the player's own. The red link
    // between 15 and 4 goes, and 15 is now joined to 32 in blue.
    Draw(".x#x ..x.. ..x... ...x... ..xx.. .ooB. o#o.");
    EXPECT_TRUE(Board().ShieldAbilityAvailable());
    EXPECT_EQ(Link(15, 4), "");
    EXPECT_EQ(Link(15, 32), "blue");
}

TEST_F(BoardSelection, AConnectorThatIsWantedBackWhileItShrinksStays) {
    Open();
    auto* line = Board().Lines.front();
    // The second round starts from what the first left behind, so a shrinking that ended late
    // would show here.
    for (int round = 0; round < 2; ++round) {
        line->TurnOnOff(false);
        line->TurnOnOff(true);
        line->TurnOnOff(false);
        Advance(0.5);
        EXPECT_TRUE(Player::CanSee(line)) << round;
    }
}

// The tutorial's wave runs over the same territory: it must end when its queue runs dry, reached or not.
TEST_F(BoardSelection, TheWaveEndsAlsoWhenACellCannotBeReached) {
    Open();
    const Tile* island = Board().TileAt(0);
    // Takes place 0 out of the lists of all its neighbours, so a wave that passes from tile to
    // tile never gets there.
    for (auto* tile : Board().AllTiles())
        std::erase_if(tile->NeighboursData, [island](const auto& entry) { return entry.neighbour == island; });
    // The callback hides the far castle, and that serves as the sign that the wave has ended.
    Board().WaveEffect(true, [] { Board().TurnOffOnBase(ItemState::Base1, false); });
    EXPECT_TRUE(AdvanceUntil([] { return !Board().FarCastle()->ActiveSelf(); }, 3));
}

TEST_F(BoardSelection, TheEndGildsTheWinnerAndAResetLeavesNothingBehind) {
    Open();
    Board().WaveEffect(true, [] { Board().TurnOffOnBase(ItemState::Base1, false); });
    ASSERT_TRUE(AdvanceUntil([] { return !Board().FarCastle()->ActiveSelf(); }, 3));
    // The wave gilds the winner's links only; the rival's keep their red.
    EXPECT_EQ(Link(16, 33), "gold");
    EXPECT_EQ(Link(9, 22), "red");

    Board().RefreshBoardData(Board().currentBoardData);
    Board().ResetTiles();
    Advance(1);
    // Of the 37 places two are castles, which leaves 35 empty tiles.
    EXPECT_EQ(LettersIn(ItemState::Empty).size(), 35);
    EXPECT_TRUE(Player::CanSee(Board().FarCastle()->mBaseIconSpr));
    EXPECT_FALSE(Player::CanSee(Board().FarCastle()->mWinEffect));
    // Connectors have to go as well, not only the letters on the tiles.
    EXPECT_THAT(Player::Seen<Tessaron::InGame::LineItemController>(), IsEmpty());
}

/*
 * Checks that the board's places and the server's cell numbers describe the same hexagons.
 * Neighbours are compared with the server's own rules, the half turn with plain arithmetic on each
 * ring, and the conversion of cell numbers with valid and invalid input.
 */
#include "match/board/BoardGeometry.h"

#include "devserver/match/rules/Cells.h"
#include "match/board/PlayingField.h"

using namespace Tessaron::InGame::BoardGeometry;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

// Goes from the server's number to the place, takes the neighbours there and turns them back into
// server numbers. Their order carries no meaning, so callers compare without it.
std::vector<int> CellsAround(int cell) {
    std::vector<int> cells;
    for (const int model : Neighbours(ModelOf(cell)))
        cells.push_back(ServerIndexes.at(model));
    return cells;
}

} // namespace

TEST(BoardGeometry, CellsTouchAsTheServerSays) {
    EXPECT_THAT(CellsAround(RedCastleCell), UnorderedElementsAre(6, 14, 15, 18));
    EXPECT_THAT(CellsAround(BlueCastleCell), UnorderedElementsAre(32, 36, 37, 45));
    for (const int cell : ServerIndexes) {
        const auto around = DevServer::ListOf(DevServer::Around(DevServer::CellBit(cell)));
        EXPECT_THAT(CellsAround(cell), UnorderedElementsAreArray(around)) << "cell " << cell;
    }
}

TEST(BoardGeometry, HalfATurnGoesHalfwayRoundEachRing) {
    EXPECT_EQ(HalfTurn(0), 0);
    // The pairs are first place and length of a ring. In the ring from 7 with 12 places, step 8
    // lands on 7 + (8 + 6) % 12 = 9.
    for (const auto& [first, length] : {std::pair(1, 6), std::pair(7, 12), std::pair(19, 18)}) {
        for (int step = 0; step < length; ++step)
            EXPECT_EQ(HalfTurn(first + step), first + (step + length / 2) % length);
    }
    EXPECT_GT(Centre(NearCastle).y(), 0);
}

TEST(BoardGeometry, OnlyBoardNumbersConvert) {
    // Numbers that are no cell give -1, and so do a leading zero and an empty text.
    EXPECT_THAT(PlayingField::convertCellsIndex(Json::Parse(R"(["25", "49", "10", "2", "0", "50", "025", ""])")),
                ElementsAre(0, 30, 23, -1, -1, -1, -1, -1));

    Json byNumber = Json::Array();
    for (int number = 0; number < 49; ++number)
        byNumber.Append(number);
    // Entries are picked by cell number up to 49, so a list of 49 that ends at index 48 is too
    // short.
    EXPECT_THROW(PlayingField::convertCells(byNumber), ArgumentError);
    byNumber.Append(49);
    EXPECT_EQ(PlayingField::convertCells(byNumber).at(NearCastle), "40");
}

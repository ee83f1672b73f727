/*
 * Checks the match rules without a server: the links between cells, territory, spelling, dealing,
 * whole matches and the tutorial's hints. Cells are handled as sets, which ListOf and SetOf turn
 * into numbers and back. For whole matches, RedWins asks Beginner and ChooseMove in turn for a
 * move and feeds it to the game until a castle falls. Fixed seeds make the random choices
 * repeatable.
 */
#include "devserver/match/TutorialBoards.h"
#include "devserver/match/rules/Dealer.h"
#include "devserver/match/rules/Strategy.h"
#include "devserver/match/words/CommonWords.h"
#include "devserver/match/words/WordList.h"
#include "devserver/stage/Stage.h"

#include <gmock/gmock.h>

namespace DevServer {
namespace {

using testing::ElementsAre;

TEST(Cells, NinetyLinksJoinTheBoardAndEachCastleHasFourNeighbours) {
    // Each link is counted from both of its cells, hence 180 for 90 links.
    std::size_t ends = 0;
    for (const int cell : CellOrder)
        ends += ListOf(Around(CellBit(cell))).size();
    EXPECT_EQ(ends, 2 * 90);
    EXPECT_THAT(ListOf(Around(Castle(Side::Red))), ElementsAre(6, 14, 15, 18));
    EXPECT_THAT(ListOf(Around(Castle(Side::Blue))), ElementsAre(32, 36, 37, 45));
    EXPECT_THAT(ListOf(Around(CellBit(25))), ElementsAre(17, 21, 22, 29, 30, 33));
}

TEST(Board, AWordTakesJoinedCellsAndFreesWhatItTouchesOrCutsOff) {
    Board board;
    board.Take(Side::Blue, SetOf({37, 29, 21, 16, 12}));
    // 39 and 49 have no link to the rest of the word or to the castle, so red doesn't get them.
    // Cell 10 is red's castle, held without being taken.
    board.Take(Side::Red, SetOf({18, 22, 30, 39, 49}));
    EXPECT_THAT(ListOf(board.Territory(Side::Red)), ElementsAre(10, 18, 22, 30));

    // 25 touches 21 and 29, which become free. That cuts 16 and 12 off from blue's castle at 40,
    // so they go too and only 37 stays.
    board.Take(Side::Red, SetOf({25}));
    EXPECT_THAT(ListOf(board.Territory(Side::Blue)), ElementsAre(37, 40));
    EXPECT_FALSE(board.HasWon(Side::Red));

    // 29 links 25 to 32, a neighbour of blue's castle. Reaching such a neighbour wins; the castle
    // itself is not in the set.
    board.Take(Side::Red, SetOf({29, 32}));
    EXPECT_TRUE(board.HasWon(Side::Red));
}

TEST(WordList, KnowsPersianInEverySpellingThatTilesAndKeyboardsGive) {
    // Listed first and last, rare, with Arabic letters, without madda, without the half space, everyday but unlisted.
    for (const char* word : {"آب", "ییلاقی", "بذرپاش", "كتابي", "اسمان", "خانهها", "هفت"})
        EXPECT_TRUE(IsValidWord(ToWord(word))) << word;
    // The last entry is two words with a line break between them, which a plain text search
    // through a list of lines could take for one.
    for (const char* word : {"", "ب", "ثصقف", "331788", "word", "آب\nآباد"})
        EXPECT_FALSE(IsValidWord(ToWord(word))) << word;
}

TEST(Dealer, PlantsAWordWhenTheLettersGiveNone) {
    Board board;
    // With the same letter on every open cell no word can be spelled, so a move can exist only if
    // Deal changes letters.
    for (const int cell : ListOf(board.Open()))
        board.SetLetter(cell, u'ژ');
    std::mt19937 random(1);
    Deal(board, Side::Blue, {}, random);
    EXPECT_FALSE(FindMoves(board, Side::Blue, {}).empty());
}

/// Plays a match to its end and says whether red won. Red's choice is made by `red`.
bool RedWins(std::uint32_t seed, const std::function<Move(std::vector<Move>, std::mt19937&)>& red, Skill blue) {
    // Turns a match that would never end into a failure instead of a hanging test.
    constexpr int EndlessMatch = 200;
    Game game(seed);
    std::mt19937 random(seed);
    const Board& board = game.CurrentBoard();
    while (!board.HasWon(Side::Red) && !board.HasWon(Side::Blue)) {
        const bool isRed = game.OnTurn() == Side::Red;
        const Move move = isRed ? red(game.Moves(Side::Red), random) : ChooseMove(game, blue, random).value();
        EXPECT_EQ(board.Lettered(), board.Open());
        // A refused move would be tried for ever, so it ends the match as well. The index is read
        // after the move has been played.
        if (!game.Play(move.cells) || game.MoveIndex() == EndlessMatch) {
            ADD_FAILURE() << "seed " << seed << " is stuck at move " << game.MoveIndex();
            break;
        }
    }
    return board.HasWon(Side::Red);
}

/// Spots two short words and plays the better.
Move Beginner(std::vector<Move> moves, std::mt19937& random) {
    std::erase_if(moves, [](const Move& move) { return move.word.size() > 4; });
    // At least 1, as the remainder of a division by zero is undefined. With no short word left,
    // at(0) then throws.
    const std::size_t count = std::max<std::size_t>(moves.size(), 1);
    const std::size_t first = random() % count;
    // The moves come best first, so the lower index is the better word: draws of 7 and 3 play move
    // 3.
    return moves.at(std::min<std::size_t>(first, random() % count));
}

TEST(SelfPlay, EveryMatchEndsAndABeginnerBeatsAllButTheStrongOpponent) {
    const auto wins = [](Skill opponent, std::uint32_t matches) {
        std::uint32_t won = 0;
        for (std::uint32_t seed = 0; seed < matches; ++seed)
            won += RedWins(seed, Beginner, opponent) ? 1 : 0;
        return won;
    };
    EXPECT_EQ(wins(Skill::Gentle, 5), 5);
    EXPECT_GE(wins(Skill::Casual, 12), 7);
    EXPECT_EQ(wins(Skill::Strong, 3), 0);
}

TEST(TutorialBoards, TheGuidedWordsAreEverydayWordsAndHintsLeadToTheCastle) {
    const QStringList first = TutorialBoards().at(0);
    const auto spell = [&first](const std::vector<int>& cells) {
        QString word;
        // Letters are stored in the order of CellOrder, so a cell number must first be turned into
        // its place there.
        for (const int cell : cells)
            word += first.at(std::ranges::find(CellOrder, cell) - CellOrder.begin());
        return word.toStdU16String();
    };
    EXPECT_TRUE(IsCommonWord(spell({15, 18, 6})));
    EXPECT_TRUE(IsCommonWord(spell({23, 26, 22})));

    for (const int index : {0, 1}) {
        // Here 23 and 32 are places in the list, not cell numbers as in the words above.
        EXPECT_EQ(TutorialBoards().at(index).at(23), "1");
        EXPECT_EQ(TutorialBoards().at(index).at(32), "2");
        // The first board goes on from its two guided words, the second starts with nothing owned.
        std::vector<int> owned = index == 0 ? std::vector{15, 18, 6, 23, 26, 22} : std::vector<int>();
        for (int words = 0; !(SetOf(owned) & Around(Castle(Side::Blue))); ++words) {
            // Five hinted words at most may be needed. Without this limit, hints that lead nowhere
            // would loop for ever.
            ASSERT_LT(words, 5) << "board " << index;
            std::ranges::copy(Stage::TutorialWord(index, owned), std::back_inserter(owned));
        }
    }
}

} // namespace
} // namespace DevServer

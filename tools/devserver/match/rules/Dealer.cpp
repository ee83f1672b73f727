/*
 * Fills the open cells with letters so that the side on turn has a useful word to play. `Deal`
 * draws several random fillings, rates each with `Appeal` and keeps the best. If even that leaves
 * the side no word that gains ground, `Plant` writes one over the open cells. All draws come from
 * the caller's generator, so their order is part of what a seed reproduces.
 */
#include "devserver/match/rules/Dealer.h"

#include "devserver/match/words/CommonWords.h"

#include <algorithm>

namespace DevServer {
namespace {

constexpr int Deals = 6;
constexpr int OpeningDeals = 20;
constexpr int EnoughWordsPerCell = 6;

/// How inviting a board is: every cell should be of use in several words, the longer the better, and repeated letters
/// add little.
int Appeal(const Board& board, const PlayedWords& played) {
    const std::vector<const Word*> words = SpellableWords(board, played);
    Word seen;
    int appeal = 0;
    for (const int cell : ListOf(board.Lettered())) {
        const Letter letter = board.LetterAt(cell);
        int uses = 0;
        for (auto word = words.begin(); word != words.end() && uses < EnoughWordsPerCell; ++word) {
            // A word of three letters adds 2, so three such words reach the cap of 6 and the
            // search for this letter stops.
            if ((*word)->find(letter) != Word::npos)
                uses += static_cast<int>((*word)->size()) - 1;
        }
        // With 6 uses the first cell showing a letter scores 6, the second 3 and the third 2. The
        // cap also trims an overshoot, such as 8 from two words of five letters.
        appeal += std::min(uses, EnoughWordsPerCell) / (1 + static_cast<int>(std::ranges::count(seen, letter)));
        seen += letter;
    }
    return appeal;
}

bool CanGainGround(const Board& board, Side side, const PlayedWords& played) {
    const Word front = board.Spell(ListOf(Around(board.Territory(side))));
    // One shared letter is enough: the word can be spelled from the board, so that letter can be
    // taken from the cell in front of the territory, which joins it.
    return std::ranges::any_of(SpellableWords(board, played),
                               [&front](const Word* word) { return word->find_first_of(front) != Word::npos; });
}

/// Writes an unplayed word over the open cells, beginning with those in front of `side`.
void Plant(Board& board, Side side, const PlayedWords& played, std::mt19937& random) {
    const CellSet front = Around(board.Territory(side));
    // The front cells lead the list, so the word's first letter lands next to the territory and
    // playing it gains ground.
    std::vector<int> cells = ListOf(front);
    std::ranges::copy(ListOf(board.Open() & ~front), std::back_inserter(cells));

    const std::vector<CommonWord>& words = CommonWords();
    // Starts at a random word and goes once round the list, so every word gets a try before giving
    // up. If none fits, the board stays as it is.
    const std::size_t first = random() % words.size();
    for (std::size_t offset = 0; offset < words.size(); ++offset) {
        const Word& word = words[(first + offset) % words.size()].text;
        if (word.size() > cells.size() || played.contains(Plain(word)))
            continue;
        for (std::size_t index = 0; index < word.size(); ++index)
            board.SetLetter(cells[index], word[index]);
        return;
    }
}

} // namespace

void Deal(Board& board, Side onTurn, const PlayedWords& played, std::mt19937& random) {
    const std::vector<int> fresh = ListOf(board.Open() & ~board.Lettered());
    // A board without any letter is an opening and gets more tries. With nothing to fill there are
    // no deals, but the check at the end still runs, since the same letters may not serve the side
    // now on turn.
    const int deals = fresh.empty() ? 0 : board.Lettered() ? Deals : OpeningDeals;
    Board candidate = board;
    // Below any real appeal, so the first deal is adopted even at 0 and no open cell stays without
    // a letter.
    int bestAppeal = -1;
    for (int deal = 0; deal < deals; ++deal) {
        // Only the fresh cells are redrawn, so letters the players already see survive every deal.
        for (const int cell : fresh)
            candidate.SetLetter(cell, RandomLetter(random));
        if (const int appeal = Appeal(candidate, played); appeal > bestAppeal) {
            bestAppeal = appeal;
            board = candidate;
        }
    }
    if (!CanGainGround(board, onTurn, played))
        Plant(board, onTurn, played, random);
}

} // namespace DevServer

/*
 * Keeps the chosen cells in tapping order and the word they spell. The cell list is the source:
 * Spell rebuilds the text from it through the board, also when the board redraws its selection.
 * Pressing the clear key starts a clock that TakeLongHold reads.
 */
#include "match/hud/parts/AnswerLine.h"

namespace Tessaron::UI::Hud {

void AnswerLine::OnCreated() {
    connect(mClearBtn, &Button::pressedChanged, this,
            [this] { mClearBtn->Pressed() ? OnPointerDownDelegate() : OnPointerUpDelegate(); });
    board->OnSelectionRedrawn.Add(this, [this] {
        Spell();
        RefreshKeys();
    });
}

bool AnswerLine::Holds(int cell) const {
    return std::ranges::find(selectedTileList, cell) != selectedTileList.end();
}

bool AnswerLine::Append(const QString& letter, int cell) {
    if (Holds(cell))
        return false;
    selectedTileList.push_back(cell);
    mAnswer += letter;
    mAnswerTxt->SetText(mAnswer);
    return true;
}

bool AnswerLine::Remove(int cell) {
    if (mAnswer.isEmpty())
        return false;
    std::erase(selectedTileList, cell);
    // Spelt anew, since the removed cell may stand anywhere in the word.
    Spell();
    return true;
}

bool AnswerLine::RemoveLast() {
    if (selectedTileList.empty())
        return false;
    // Copied first, because Remove takes the cell off the list and the board still needs it.
    const int cell = selectedTileList.back();
    Remove(cell);
    board->DeSelectBoardData(cell);
    board->RefreshBoardAfterEraseWord();
    return true;
}

void AnswerLine::ResetAnswer() {
    // Copied for the same reason: Forget empties the list before the board is told.
    const std::vector<int> cells = selectedTileList;
    Forget();
    board->DeSelectBoardData(cells);
    RefreshKeys();
}

void AnswerLine::Forget() {
    selectedTileList.clear();
    Spell();
}

void AnswerLine::Spell() {
    mAnswer.clear();
    for (const int cell : selectedTileList)
        mAnswer += board->GetTileValue(cell);
    mAnswerTxt->SetText(mAnswer);
}

void AnswerLine::OnPointerDownDelegate() {
    mClickTime = Time::Now();
    mHoldBack = true;
}

bool AnswerLine::TakeLongHold() {
    // The time is tested first, so an early call leaves mHoldBack set. The exchange then clears
    // it, and one press counts as a long hold only once.
    return Time::Now() > mClickTime + mClearRate && std::exchange(mHoldBack, false);
}

} // namespace Tessaron::UI::Hud

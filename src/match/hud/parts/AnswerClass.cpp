/*
 * Connects the answer line to the running match. Tile changes and the clear key alter the word,
 * and each real change refreshes the keys and, in the player's turn, reports the selected cells as
 * progress. Send passes the same cells on as the final move.
 */
#include "match/hud/parts/AnswerClass.h"

#include "foundation/audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/hud/HudPage.h"

namespace Tessaron::UI::Hud {

namespace {

constexpr int ShortestWord = 2;

bool MayEdit() {
    const auto* game = GameManager::Instance();
    return game->IsPlayerTurn() && !game->BlockTile();
}

} // namespace

void AnswerClass::Initialize() {
    // Forget leaves the board's selection alone, which ResetAnswer would also clear.
    Forget();
    mSendBtn->onClick.Set(this, [this] { Send(); });
    mClearBtn->onClick.Set(this, [this] { Clear(); });
    RefreshKeys();
}

void AnswerClass::CheckHold() {
    if (!TakeLongHold())
        return;
    ResetAnswer();
    GameManager::Instance()->RemoveAllAnswers(SelectedList());
}

void AnswerClass::SetAnswer(const QString& letter, int cell) {
    if (Append(letter, cell))
        OnWordChanged();
}

void AnswerClass::RemoveWord(int cell) {
    if (Remove(cell))
        OnWordChanged();
}

void AnswerClass::Clear() {
    PlaySFX(SFX::BackSpace);
    if (!GameManager::Instance()->BlockTile() && RemoveLast())
        OnWordChanged();
}

void AnswerClass::OnWordChanged() {
    RefreshKeys();
    // The list is read when the posted call runs, so it holds the selection of that moment.
    if (GameManager::Instance()->IsPlayerTurn())
        FrameLoop::Post(Guard([this] { GameManager::Instance()->MoveProgress(SelectedList()); }));
}

void AnswerClass::Send() {
    PlayClick();
    GameManager::Instance()->MoveConfirm(SelectedList());
    GameManager::Hud()->TurnOnOffBlockPage(false);
    // Here true means forced off: both keys stay dead until the next RefreshKeys, so a second tap
    // cannot send the word again.
    TurnOnOffSendBtn(true);
    TurnOnOffClearBtn(true);
}

void AnswerClass::RefreshKeys() {
    TurnOnOffSendBtn();
    TurnOnOffClearBtn();
}

// One letter is enough for the clear key, but this one needs two.
void AnswerClass::TurnOnOffSendBtn(bool forceOff) const {
    mSendBtn->SetInteractable(!forceOff && Answer().size() >= ShortestWord && MayEdit());
}

void AnswerClass::TurnOnOffClearBtn(bool forceOff) const {
    mClearBtn->SetInteractable(!forceOff && !Answer().isEmpty() && MayEdit());
}

} // namespace Tessaron::UI::Hud

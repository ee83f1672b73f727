/*
 * Plays a banner as one sequence: the background and border slide in together, the text is
 * stamped, and the whole group leaves. Show starts from the reset state, and the end of the
 * sequence calls Hide, which resets everything for the next showing.
 */
#include "match/hud/TurnIndicatorController.h"

#include "platform/animation/Animate.h"

namespace Tessaron::UI {

namespace {

constexpr double PauseSeconds = 0.1;

} // namespace

void TurnIndicatorController::OnCreated() {
    PageManager::OnCreated();
    ResetData();
}

void TurnIndicatorController::Show() {
    FinishHiding();
    PageManager::Show();
    ResetData();
    // Has to follow ResetData, which switches the parts off.
    SwitchParts(true);
    seq = Animate::NewSequence(this);
    // With the default duration of 1.5 the steps take 1.5, 0.375, 0.1875, 0.1 and 0.375 seconds,
    // about 2.54 in all.
    seq.Append(Animate::Move(background, backgroundEndPos, duration).SetEase(Ease::OutCubic))
        .Join(Animate::Move(border, borderEndPos, duration).SetEase(Ease::OutCubic))
        .Append(Animate::Scale(text, textStampScale, duration / 4).SetEase(Ease::OutCubic))
        .Append(Animate::Scale(text, 1.0, duration / 8).SetEase(Ease::OutCubic))
        .AppendInterval(PauseSeconds)
        .Append(Animate::Move(group, borderStartPos, duration / 4).SetEase(Ease::InBack))
        .OnComplete([this] { Hide(); });
}

void TurnIndicatorController::Hide() {
    PageManager::Hide();
    ResetData();
}

void TurnIndicatorController::ResetData() {
    std::exchange(seq, {}).Kill();
    text->SetLocalScale(0);
    background->SetLocalPosition(backgroundStartPos);
    border->SetLocalPosition(borderStartPos);
    group->ResetPosition();
    SwitchParts(false);
}

void TurnIndicatorController::SwitchParts(bool on) const {
    for (Node* part : {text, background, border})
        part->SetActive(on);
}

} // namespace Tessaron::UI

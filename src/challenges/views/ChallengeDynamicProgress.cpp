/*
 * Moves a progress bar to the player's step, writes the count beside it and, after a failure,
 * places a pulsing marker at the same point. The running fill and pulse are kept as members, so
 * that a new update can stop them before starting its own.
 */
#include "challenges/views/ChallengeDynamicProgress.h"

#include "foundation/text/StringHelper.h"

#include "platform/animation/Animate.h"

namespace Items::Challenge {

namespace {
constexpr double FillSeconds = 0.5;
constexpr double PulseLarge = 1.2;
constexpr double PulseSmall = 0.9;
constexpr int PulseMoves = 6;
} // namespace

void ChallengeDynamicProgress::UpdateSlider(int maxCount, int currentStep, bool failed) {
    // Without steps the bar is empty and nothing is divided by zero. Seven of five fills it to 1,
    // while the counter still gets the raw numbers.
    const double fraction = maxCount > 0 ? std::clamp(static_cast<double>(currentStep) / maxCount, 0.0, 1.0) : 0;
    counterTxt->SetText(Helpers::StringHelper::FractionFormat(currentStep, maxCount));
    _filling.Kill();
    _filling = Animate::Fill(slider, fraction, FillSeconds).SetEase(Ease::InOutQuad);

    failureMarker->SetActive(failed);
    if (!failed)
        return;
    // On a background 200 wide, three of five steps put the marker at 120.
    const auto along = static_cast<float>(fraction * background->width());
    failureMarker->SetLocalPosition({along, failureMarker->LocalPosition().y(), 0});
    failureMarker->BringToFront();
    PulseMarker();
}

void ChallengeDynamicProgress::PulseMarker() {
    const Animation beat = Animate::Scale(failureMarker, PulseSmall, 0.25).SetEase(Ease::InOutQuad);
    // Stops the earlier pulse, or two sequences would set the marker's scale at once.
    _pulse.Kill();
    _pulse = Animate::NewSequence(this)
                 .Append(Animate::Scale(failureMarker, PulseLarge, 0.3).SetEase(Ease::OutBack))
                 .Append(beat.SetLoops(PulseMoves, LoopType::Yoyo))
                 .Append(Animate::Scale(failureMarker, 1.0, 0.2).SetEase(Ease::InOutQuad));
}

Node* ChallengeProgressStep::Setup() {
    // The mark stays invisible until DoAnimation is called.
    SetLocalScale(0);
    return this;
}

void ChallengeProgressStep::DoAnimation() {
    Animate::Scale(this, 1.0, duration).SetEase(Ease::OutBack);
}

} // namespace Items::Challenge

/*
 * Chooses a praise and animates it. SetCoolWordType narrows the designs to one grade, picks one
 * and calls Show, which resets every part and plays a single timeline that hides the page when it
 * completes. Rewind is the reset shared by Show and Hide, so a new praise can replace one that is
 * still playing.
 */
#include "match/words/CoolWordPopUp.h"

#include "platform/animation/Animate.h"
#include "platform/core/Random.h"

namespace Tessaron::UI {

namespace {

constexpr float OffScreen = 1500;
constexpr double FadeSeconds = 0.25;
constexpr double DimShine = 0.6;
constexpr double BlinkSeconds = 0.2;
constexpr int Blinks = 6;

} // namespace

void CoolWordPopUp::SetCoolWordType(GameEventListner::MoveConfirm::Kudos grade) {
    // A copy, because the filter below removes entries and the full list is needed for the next
    // praise.
    QList<CoolWordArtConfig*> designs = coolWordDesigns;
    designs.removeIf([&](const CoolWordArtConfig* design) { return design->type != NameOf(grade); });
    if (designs.isEmpty())
        return;
    currentCoolWord = Random::Pick(designs);
    UpdateUI();
    Show();
}

void CoolWordPopUp::UpdateUI() const {
    topBorderImg->SetSprite(currentCoolWord->bannerSpr);
    downBorderImg->SetSprite(currentCoolWord->bannerSpr);
    backgroundBg->SetSprite(currentCoolWord->backSpr);
    mainTxt->SetKey(currentCoolWord->wordKey);
}

void CoolWordPopUp::Show() {
    FinishHiding();
    PageManager::Show();
    Rewind();
    if (currentCoolWord)
        currentCoolWord->PlaySfx();

    _timeline = Animate::NewSequence(this);
    // With the default values the banners take 0.5 s, the bounces 0.2 s each, the rest of the wait
    // 0.8 s and the fade 0.25 s, 2.15 s in all. The wait includes the last scaling, and max keeps
    // the interval from going negative when that scaling is longer.
    _timeline.Append(Animate::MoveX(topBorderImg, 0, transitionTime).SetEase(transitionEase))
        .Join(Animate::MoveX(downBorderImg, 0, transitionTime).SetEase(transitionEase))
        .Append(Animate::Scale(backgroundBg, firstScaleUp, firstScaleUpDuration).SetEase(Ease::Linear))
        .Append(Animate::Scale(backgroundBg, secondScaleDown, secondScaleUpDuration).SetEase(Ease::Linear))
        .AppendCallback([this] { Shine(); })
        .Append(Animate::Scale(backgroundBg, 1.0, lastScaleUpDuration))
        .AppendInterval(std::max(0.0, waitForHide - lastScaleUpDuration))
        .Append(Animate::FadeGroup(canvasGroup, 0, FadeSeconds).SetEase(Ease::Linear))
        .OnComplete([this] { Hide(); });
}

void CoolWordPopUp::Shine() {
    shineImg->SetAlpha(1);
    // Six passes of 0.2 s make 1.2 s; being even in number, they end at full brightness.
    _tweener = Animate::Fade(shineImg, DimShine, BlinkSeconds).SetLoops(Blinks, LoopType::Yoyo);
    stars->SetActive(true);
    stars->Play();
}

void CoolWordPopUp::Hide() {
    PageManager::Hide();
    Rewind();
    stars->Stop();
    stars->SetActive(false);
}

void CoolWordPopUp::Rewind() const {
    // Both animations are killed first, or they could overwrite the starting values set below.
    _timeline.Kill();
    _tweener.Kill();
    canvasGroup->SetGroupAlpha(1);
    topBorderImg->SetLocalPosition({OffScreen, topBorderImg->LocalPosition().y(), 0});
    downBorderImg->SetLocalPosition({-OffScreen, downBorderImg->LocalPosition().y(), 0});
    backgroundBg->SetLocalScale(0);
    shineImg->SetAlpha(0);
}

} // namespace Tessaron::UI

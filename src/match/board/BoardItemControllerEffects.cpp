/*
 * Shows what befalls castles and cells: icon swaps, a warning tint, the effect of a win and the
 * shake of a defended cell. HeartBroken and ShowThreatFrom both write the castle icon, and the
 * later call decides the picture.
 */
#include "foundation/animation/Tween.h"
#include "match/GameManager.h"
#include "match/board/BoardItemController.h"
#include "platform/animation/Animate.h"

namespace Tessaron::InGame {

namespace {

// One leg of the tint; out and back make 1.8 seconds.
constexpr double WarningLegSeconds = 0.9;
constexpr double WinEffectDelay = 0.5;
constexpr double WinEffectSeconds = 0.75;
constexpr double DefenseShakeSeconds = 0.5;

} // namespace

void BoardItemController::HeartBroken(bool broken) const {
    if (!mBaseIconSpr)
        return;
    // TurnOnOffMask comes here only for castles, so from there the other branch means Base2.
    if (mState == ItemState::Base1)
        mBaseIconSpr->SetSprite(broken ? mBoardSetting->BaseLoseIcon2 : mBoardSetting->BaseIcon2);
    else
        mBaseIconSpr->SetSprite(broken ? mBoardSetting->BaseLoseIcon1 : mBoardSetting->BaseIcon1);
}

void BoardItemController::ShowThreatFrom(ItemState attacker) const {
    const bool threatened =
        std::ranges::any_of(GetNeighborsList(), [attacker](const auto* tile) { return tile->mState == attacker; });
    if (mBaseIconSpr)
        mBaseIconSpr->SetSprite(threatened ? mBoardSetting->BaseLoseIcon1 : mBoardSetting->BaseIcon1);
}

void BoardItemController::ShowCastleWarning() {
    if (!warningGo || GameManager::Instance()->CurrentGameRunDto.move_index == 0 || mState == ItemState::Obtained)
        return;
    // An earlier run would go on tinting the image and could hide it in the middle of this one.
    _warning.Kill();
    warningGo->SetColor(defaultWarning);
    warningGo->SetActive(true);
    _warning = Animate::Color(warningGo, warningMode, WarningLegSeconds)
                   .SetEase(Ease::Flash)
                   .SetLoops(2, LoopType::Yoyo)
                   .OnComplete([this] { warningGo->SetActive(false); });
}

void BoardItemController::TurnOnOffBaseLines(bool on) const {
    for (Node* line : mBaselines)
        line->SetActive(on);
}

void BoardItemController::TurnOnOffBaseIcon(bool on) const {
    if (mBaseIconSpr)
        mBaseIconSpr->SetActive(on);
}

void BoardItemController::WinEffect(Action endAction) {
    if (mWinEffect) {
        // Shrunk before it is shown, or it would stand there at its former size until it starts to
        // grow.
        mWinEffect->SetLocalScale(0);
        mWinEffect->SetActive(true);
    }
    TurnOnOffBaseLines(true);
    // With the effect node, endAction is handed to the tween and is due after 0.5 + 0.75 = 1.25
    // seconds; without it, it runs after 0.5, so the caller is not left waiting.
    After(WinEffectDelay, [this, endAction = std::move(endAction)] {
        if (mWinEffect)
            Tween::ScaleLerp(mWinEffect, {1, 1, 1}, WinEffectSeconds, true, endAction);
        else if (endAction)
            endAction();
    });
}

void BoardItemController::TutorialIlluminate(bool win) const {
    if (mState != (win ? ItemState::Obtained : ItemState::Lost))
        return;
    mWordTextMesh->SetText(QString());
    for (const NeighboursClass& entry : NeighboursData) {
        // Illuminate switches a connector on by itself, so a hidden one would suddenly show a
        // link.
        if (entry.lineItem->ActiveSelf())
            entry.lineItem->Illuminate(mBoardSetting->GoldSpr);
    }
}

void BoardItemController::DefenseEffect() {
    if (mState != ItemState::Obtained)
        return;
    PlayAnimation("Shake");
    After(DefenseShakeSeconds, [this] { PlayAnimation("Empty"); });
}

void BoardItemController::PlayAnimation(const QString& state) const {
    if (ActiveInHierarchy())
        animator->Play(state);
}

} // namespace Tessaron::InGame

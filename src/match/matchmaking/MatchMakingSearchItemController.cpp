/*
 * Runs one straight, constant-speed flight per call of Set and keeps its animation in _flight, so
 * that a repeated call ends the earlier flight before it puts the item back at the start.
 */
#include "match/matchmaking/MatchMakingSearchItemController.h"

#include "home/cosmetics/AvatarsRefrence.h"
#include "platform/animation/Animate.h"

namespace UI::Pages::MatchMaking {

namespace {

constexpr double FlightSeconds = 0.8;

} // namespace

void MatchMakingSearchItemController::Set(const Node* spawnPosition, const Node* killPosition) {
    _flight.Kill();
    SetLocalPosition(spawnPosition->LocalPosition());
    avatarImg->SetSprite(AvatarsRefrence::Instance()->GetRandomAvatar());
    _flight = Animate::Move(this, killPosition->LocalPosition(), FlightSeconds).SetEase(Ease::Linear);
    _flight.OnComplete([this] { SetActive(false); });
}

} // namespace UI::Pages::MatchMaking

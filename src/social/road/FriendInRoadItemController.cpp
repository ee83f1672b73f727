/*
 * Fills in a friend's name and avatar and slides the marker to the height that LeagueRefrences
 * works out for the friend's cups.
 */
#include "social/road/FriendInRoadItemController.h"

#include "foundation/animation/Tween.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "social/friends/FriendsService.h"
#include "social/road/LeagueRefrences.h"

namespace Tessaron::UI {

namespace {
constexpr QVector3D FirstPosition{-354, -2895, 0};
constexpr double SlideSeconds = 0.5;
} // namespace

void FriendInRoadItemController::OnCreated() {
    // This also settles x for good as far as this class goes, because SetPosition replaces y
    // alone.
    SetLocalPosition(FirstPosition);
}

void FriendInRoadItemController::Set(const ::Server::API_s::Friends::Model::FriendDataModel& player) {
    mNameTxt->SetText(player.display_name);
    mAvatarImg->SetSprite(AvatarsRefrence::Instance()->GetAvatars(player.avatarName));
    SetPosition(player.totalCups);
}

void FriendInRoadItemController::SetPosition(int totalCups) {
    QVector3D target = LocalPosition();
    target.setY(static_cast<float>(LeagueRefrences::Instance()->CalculateFriendYPosition(totalCups)));
    // A slide still under way is stopped first, so that two never move the marker at once.
    _slide.Stop();
    _slide = Tween::MoveLerp(this, target, SlideSeconds, false, true);
}

} // namespace Tessaron::UI

/*
 * Fills the header of the player card in two steps: name, level, cups and avatar from the player
 * record, and the win and loss shares from the medals. They are separate because the record is
 * there when the card opens, while the medals come with a later reply.
 */
#include "home/card/UserInfo.h"

#include "accounts/UserDataKeys.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/text/StringHelper.h"
#include "home/card/LenientJson.h"
#include "home/cosmetics/AvatarsRefrence.h"

#include <cmath>

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;

namespace {

constexpr double Whole = 100;

// Three wins and one loss give 3 * 100 / 4 = 75. Testing the part first avoids 0 / 0 when there
// are no games.
double ShareOf(double part, double rest) {
    return part > 0 ? part * Whole / (part + rest) : 0;
}

/// Halves go to the even neighbour, so that the two shares always add up to the whole.
QString PercentText(double share) {
    // One win and seven losses are 12.5 and 87.5, which become 12 and 88.
    return Helpers::StringHelper::PercentFormat(static_cast<int>(std::lrint(share)));
}

} // namespace

void UserInfo::UpdateUserInfo(const Server::UserInfoDataModel& player) const {
    nameTxt->SetText(player.display_name);
    levelTxt->SetText(Service::Profile::ProfileService::Instance()->GetUserLevel(player.xp));
    totalCupTxt->SetText(MoneyFormat(player.totalCups));
    seasonCupTxt->SetText(MoneyFormat(player.cups));
    avatarImg->SetSprite(AvatarsRefrence::Instance()->GetAvatars(player.avatarName));
}

void UserInfo::UpdateStats(const Json& medals) {
    // A negative count would push a share out of range: 3 against -1 would give 150.
    const int wins = std::max(0, LenientJson::Count(medals[Server::UserDataKeys::winCounter]));
    const int losses = std::max(0, LenientJson::Count(medals[Server::UserDataKeys::loseCounter]));
    winPercentTxt->SetText(PercentText(ShareOf(wins, losses)));
    losePercentTxt->SetText(PercentText(ShareOf(losses, wins)));
    // The bar takes a fraction from 0 to 1 and uses the unrounded share, such as 0.875.
    winStatImg->SetFillAmount(ShareOf(losses, wins) / Whole);
    SetHasPlayed(wins > 0 || losses > 0);
}

} // namespace Tessaron::UI

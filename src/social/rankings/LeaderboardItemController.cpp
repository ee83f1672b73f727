/*
 * Fills one row of a ranking from its JSON and opens the matching card on a tap. Set keeps the row
 * and whether it is the player's own, and ShowDetail reads both later, so a tap acts on whatever
 * was set last.
 */
#include "social/rankings/LeaderboardItemController.h"

#include "foundation/analytics/Analytics.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/card/AchievementsPopUp.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "social/friends/FriendActions.h"
#include "social/rankings/LeaderboardKeys.h"
#include "social/rankings/LeaderboardPage.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;

namespace Keys = Server::LeaderboardKeys;

void LeaderboardItemController::OnCreated() {
    mBtn->onClick.Set(this, [this] { ShowDetail(); });
}

void LeaderboardItemController::Set(const Json& row, LeaderboardType type, int rank, const QString& reward) {
    const UISettings* theme = UIManager::Instance()->UiSetting;
    const bool isXp = type == LeaderboardType::Xp;
    playerData = row;
    mLeaderboardIcon->SetSprite(isXp ? theme->LeaderboardStarIcon : theme->LeaderboarCupIcon);
    mAvatar->SetSprite(AvatarsRefrence::Instance()->GetAvatars(row[Keys::avatarName].ToText()));
    // The rank text is optional in the scene. A rank of 3 is shown as 3, while OwnRank, which is
    // -1, falls through to the value in the row.
    if (mRankTxt)
        mRankTxt->SetText(rank > 0 ? QString::number(rank) : row[Keys::rank].ToText());
    mNameTxt->SetText(row[Keys::display_name].ToText());
    mCupCountTxt->SetText(MoneyFormat(row[isXp ? Keys::xp : Keys::cups].ToText()));

    mItsMe = LeaderboardPage::ItsMe(row[Keys::id]);
    mBG->SetSprite(mItsMe ? theme->MyLeaderboardBG : theme->RivalLeaderboardBG);
    mCupBG->SetSprite(mItsMe ? theme->MyLeaderboardCupBG : theme->RivalLeaderboardCupBG);

    // Switched both on and off, because a reused row may still show the prize of its previous
    // entry.
    mRewardPnl->SetActive(!reward.isEmpty());
    mRewardTxt->SetText(reward);
}

void LeaderboardItemController::ShowDetail() const {
    if (mItsMe) {
        UIManager::Instance()->AchievmentsPopUp->ShowMe(TabType::Stat);
        PlayClick();
    } else {
        FriendActions::ShowCard(playerData[Keys::id], Server::Analytics::Leaderboard);
    }
}

} // namespace Tessaron::UI

/*
 * Fills one history row from a finished game: it works out which of the two players is signed in,
 * puts that one on the right and the rival on the left, then colours the result from the signed-in
 * player's side.
 */
#include "social/history/GameHistoryItem.h"

#include "accounts/profile/ProfileService.h"
#include "foundation/analytics/Analytics.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/text/Localize.h"
#include "foundation/text/StringHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/cosmetics/AvatarsRefrence.h"
#include "match/words/HistoryPopUp.h"
#include "platform/core/Checked.h"
#include "social/friends/FriendActions.h"

namespace Tessaron::UI {

using Helpers::StringHelper::MoneyFormat;

void GameHistoryPlayer::Init(const PastGame::Player& player) {
    mAvatar->SetSprite(AvatarsRefrence::Instance()->GetAvatars(player.avatarName));
    mNameTxt->SetText(player.display_name);
    // Set rather than Add, because rows are reused for other games. The id is copied, as the
    // record may be gone by the time of the tap.
    mBtn->onClick.Set(this, [id = player.userId] { FriendActions::ShowCard(id, Server::Analytics::GameHistory); });
}

void GameHistoryItem::Set(const PastGame& game) {
    // By number, since the record may name the id with leading zeros.
    const bool listedFirst =
        FriendActions::PlayerIdOf(At(game.players, 0).userId) == Service::Profile::ProfileService::Instance()->UserId();
    // With players 7 and 42 and own id 42, `listedFirst` is false, so index 1 is me and index 0
    // the rival. A second player is taken as me without a further check.
    const PastGame::Player& me = At(game.players, listedFirst ? 0 : 1);
    const PastGame::Player& rival = At(game.players, listedFirst ? 1 : 0);
    mRightPlayer->Init(me);
    mLeftPlayer->Init(rival);

    const UISettings* theme = UIManager::Instance()->UiSetting;
    mGameStat->SetText(Localize(me.won ? "TITLE_UI_WIN" : "TITILE_UI_LOSE"));
    mCupTxt->SetText(me.won ? MoneyFormat(game.winner_cups) : '-' + MoneyFormat(game.loser_cups));
    for (Text* verdict : {mGameStat, mCupTxt})
        verdict->SetColor(me.won ? theme->mGreenColor : theme->mRedColor);

    mWordHistoryBtn->onClick.Set(this, [id = game.id] {
        PlayClick();
        UIManager::Instance()->HistoryPopUp->Show(id);
    });
    // Copies the whole rival, since the reference would not outlive the game record.
    mAddToFriendBtn->onClick.Set(this, [rival] { FriendActions::Add(rival.userId, rival.display_name); });
}

} // namespace Tessaron::UI

/*
 * Runs the player card: it opens for one player, requests that player's medals and switches
 * between three tabs. ShowMe and ShowByData both lead to Open, which stores PlayerData before the
 * request goes out, so that the reply can be matched with the player on view. The first tab is
 * selected only after the medals are stored, because the tabs may read them from the card.
 */
#include "home/card/AchievementsPopUp.h"

#include "accounts/UserDataKeys.h"
#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "foundation/text/TextOf.h"
#include "foundation/ui/UIManager.h"
#include "home/card/LenientJson.h"
#include "home/menu/MainMenuPage.h"
#include "platform/core/Checked.h"
#include "server/legacy/DefaultKeys.h"
#include "server/legacy/ServerManager.h"

namespace Tessaron::UI {

using Service::Profile::ProfileService;

void AchievementsPopUp::OnCreated() {
    PageManager::OnCreated();
    // The tabs get their sprites and report their taps through this pointer, so it must be set
    // before a tab is selected.
    for (BaseTab* tab : {statisticsTab, honorsTab, awardsTab})
        tab->Init(this);
    backBtn->onClick.Set(this, [this] { Hide(); });
    Bind(addFriendBtn, [this] { Run(AddToFriend()); });
    Bind(removeFriendBtn, [this] { RemoveFriend(); });
}

void AchievementsPopUp::ShowMe(TabType tab) {
    // The order must follow TabType: Achievements is 0 and gives honorsTab, Stat is 1, Awards is
    // 2.
    const std::array tabs{honorsTab, statisticsTab, awardsTab};
    Open(Required(ProfileService::Instance()->CurrentUserData, "player"), At(tabs, static_cast<int>(tab)));
}

void AchievementsPopUp::ShowByData(const Server::UserInfoDataModel& player, const QString& /*source*/) {
    Open(player, statisticsTab);
}

void AchievementsPopUp::Hide() {
    // The entry that Open pushed is withdrawn however the card gets closed, so that a later back
    // press does not reach a closed card.
    _back.Withdraw();
    PageManager::Hide();
}

void AchievementsPopUp::Open(const Server::UserInfoDataModel& player, BaseTab* firstTab) {
    FinishHiding();
    Show();
    _back.Push([this] { Hide(); });
    // This compares with the previous player, so it must come before PlayerData is overwritten.
    // Reopening the same player keeps the earlier figures on view until the new reply.
    if (player.id != PlayerData.id)
        ForgetPlayer();
    PlayerData = player;
    userInfo->UpdateUserInfo(PlayerData);
    // Unselects the tab left from the last opening and hides the empty state while the medals are
    // on their way.
    SelectCategory(nullptr);
    GetMedals([this, firstTab] {
        userInfo->UpdateStats(_medals);
        SelectCategory(firstTab);
    });
    UpdateButtons();
}

void AchievementsPopUp::ForgetPlayer() {
    _medals = medalInfo = {};
    userInfo->UpdateStats(_medals);
    for (BaseTab* tab : {statisticsTab, honorsTab, awardsTab})
        tab->Clear();
}

void AchievementsPopUp::GetMedals(Action doneAction) {
    UIManager::Instance()->mLoadingPopUp->Show();
    const auto onReply = [this, id = PlayerData.id, doneAction = std::move(doneAction)](const Json& reply) {
        // The id was captured when the request was made. If the card has moved from player 5 to
        // player 7, the late reply for 5 is ignored and cannot fill the card of 7.
        if (id != PlayerData.id)
            return;
        UIManager::Instance()->HideBusyOverlay();
        KeepMedals(reply);
        doneAction();
    };
    const auto onGivenUp = [this] {
        UIManager::Instance()->HideBusyOverlay();
        emptyState->SetActive(true);
    };
    Server::ServerManager::Instance()->CommandGetMedals(TextOf(PlayerData.id), {Guard(onReply), Guard(onGivenUp)});
}

void AchievementsPopUp::KeepMedals(const Json& reply) {
    _medals = LenientJson::Table(reply[Server::DefaultKeys::results]);
    // The milestones may arrive as an object or as text that holds one. Storing the parsed table
    // back means that readers of Medals() find an object in either case, and an empty one when
    // there is none.
    _medals.Set(Server::UserDataKeys::mileStones, LenientJson::Table(_medals[Server::UserDataKeys::mileStones]));
    medalInfo = LenientJson::Table(_medals[Server::UserDataKeys::medals]);
    // The profile belongs to the local player, so another player's medals must stay out of it.
    if (IsMe()) {
        Profile::Instance()->SetMedalsData(_medals);
        Profile::Instance()->SetAchievements(_medals);
    }
}

void AchievementsPopUp::SelectCategory(BaseTab* tab) {
    emptyState->SetActive(false);
    // The old tab is switched off before the new one is switched on. Selecting the current tab
    // again goes through both steps, which makes it load afresh.
    if (_lastSelectedCat)
        _lastSelectedCat->UnSelect();
    _lastSelectedCat = tab;
    if (tab)
        tab->Select();
}

bool AchievementsPopUp::IsMe() const {
    return PlayerData.id == ProfileService::Instance()->UserId();
}

void AchievementsPopUp::CheckForNotification() {
    MainMenuPage::Instance()->AchievmentNotif(false);
}

QString AchievementsPopUp::UnselectSpr() const {
    return UIManager::Instance()->UiSetting->UnselectTitleBig;
}

QString AchievementsPopUp::SelectSpr() const {
    return UIManager::Instance()->UiSetting->SelectTitleBig;
}

} // namespace Tessaron::UI

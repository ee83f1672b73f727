#pragma once

#include "accounts/UserRecords.h"
#include "foundation/core/SceneSingleton.h"
#include "foundation/ui/BackEntry.h"
#include "foundation/ui/PageManager.h"
#include "home/card/BaseTab.h"
#include "home/card/UserInfo.h"

namespace Tessaron::UI {

/// Achievements is the medals tab.
enum class TabType { Achievements, Stat, Awards };

/// The player card: anybody's level, cups, statistics, medals and awards.
class AchievementsPopUp : public PageManager, public ITab, public SceneSingleton<AchievementsPopUp> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, addFriendBtn)
    SCENE_REF(Button, removeFriendBtn)
    SCENE_REF(Tessaron::UI::BaseTab, statisticsTab)
    SCENE_REF(Tessaron::UI::BaseTab, honorsTab)
    SCENE_REF(Tessaron::UI::BaseTab, awardsTab)
    SCENE_REF(Tessaron::UI::UserInfo, userInfo)
    /// Stands in for a tab that has nothing to list.
    SCENE_REF(Node, emptyState)

    void ShowMe(TabType tab);
    /// Opens on the statistics. The source names the screen that asks.
    void ShowByData(const Server::UserInfoDataModel& player, const QString& source);
    void Hide() override;
    /// Clears the home tab's medal badge. Needs no card, so the loading chain need not build one.
    static void CheckForNotification();

    bool IsMe() const;
    /// The shown player's last medals reply.
    const Json& Medals() const { return _medals; }

    QString UnselectSpr() const override;
    QString SelectSpr() const override;
    void SelectCategory(BaseTab* tab) override;

    Server::UserInfoDataModel PlayerData;
    /// How many medals of each kind the shown player has earned.
    Json medalInfo;

private:
    void OnCreated() override;

    void Open(const Server::UserInfoDataModel& player, BaseTab* firstTab);
    void ForgetPlayer();
    void GetMedals(Action doneAction);
    void KeepMedals(const Json& reply);

    void UpdateButtons() const;
    void ShowFriendButtons(bool isFriend) const;
    Task<> AddToFriend();
    void RemoveFriend();

    BaseTab* _lastSelectedCat = nullptr;
    Json _medals;
    BackEntry _back;
};

} // namespace Tessaron::UI

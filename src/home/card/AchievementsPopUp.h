#pragma once

#include "accounts/UserRecords.h"
#include "foundation/ui/PageManager.h"

namespace Tessaron::UI {

enum class TabType { Achievements, Stat, Awards };

class AchievementsPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowMe(TabType /*tab*/) {}
    void ShowByData(const Server::UserInfoDataModel& /*player*/, const QString& /*source*/) {}
    void CheckForNotification();
};

} // namespace Tessaron::UI
